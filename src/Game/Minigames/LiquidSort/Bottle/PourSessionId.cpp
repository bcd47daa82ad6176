/*
 * Numbers sessions from a plain process-wide counter without locking; the first increment yields
 * 1, keeping 0 invalid.
 */
#include "Game/Minigames/LiquidSort/Bottle/PourSessionId.h"

namespace parlor::liquidsort {

namespace {
int g_lastSessionId = 0;
}  // namespace

PourSessionId PourSessionId::Create() { return PourSessionId{++g_lastSessionId}; }
void PourSessionId::ResetCounter() { g_lastSessionId = 0; }

}  // namespace parlor::liquidsort
