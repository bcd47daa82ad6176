/*
 * Supplies the default animator triggers for the moments of a move, which derived views can extend
 * or replace.
 */
#include "Game/Minigames/ClosetSort/Views/ShelfItemViewBase.h"

#include "Game/Minigames/ClosetSort/Views/ClosetSortItemAnimation.h"

namespace parlor::closetsort {

// A view with nothing to open reports no waiting time, whatever the delay, and ignores both other
// arguments.
void ShelfItemViewBase::Reveal(bool, float, float& duration) { duration = 0; }
void ShelfItemViewBase::Swapped() { ClosetSortItemAnimation::Trigger(Animator(), ClosetSortItemAnimation::Swapped); }
void ShelfItemViewBase::Fall() { ClosetSortItemAnimation::Trigger(Animator(), ClosetSortItemAnimation::Fall); }
void ShelfItemViewBase::StartMove() { ClosetSortItemAnimation::Trigger(Animator(), ClosetSortItemAnimation::StartMove); }
void ShelfItemViewBase::Arrived() { ClosetSortItemAnimation::Trigger(Animator(), ClosetSortItemAnimation::Arrived); }

}  // namespace parlor::closetsort
