#pragma once

#include "Framework/Vantor/Models/VTModel.h"
#include "Vantor/VTTimestamp.h"

namespace parlor {

// The player's lives, kept as time stamps only: the count follows from the regeneration stamp
// and the clock (LivesDataProvider), so regeneration needs no timer and goes on while the game
// is closed. A new save's zero stamps mean full lives and no infinite-lives window.
class LivesModel : public VTModel {
public:
    // Whole regeneration intervals since this moment count as lives, up to the maximum.
    VTTimestamp LifeCreationStartedTimestamp;
    // Lives cost nothing while this is later than now.
    VTTimestamp UnlimitedLivesEndsTimestamp;
    bool IsInfiniteLifeGiftAvailable = true;
    bool IsTutorialCompletionGiftAvailable = true;

    template <class V>
    void Fields(V& v) {
        v("LifeCreationStartedTimestamp", LifeCreationStartedTimestamp);
        v("UnlimitedLivesEndsTimestamp", UnlimitedLivesEndsTimestamp);
        v("IsInfiniteLifeGiftAvailable", IsInfiniteLifeGiftAvailable);
        v("IsTutorialCompletionGiftAvailable", IsTutorialCompletionGiftAvailable);
    }
};

}  // namespace parlor
