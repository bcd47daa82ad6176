namespace parlor {
// Keeps the game library non-empty before its first area lands.
const char* GameVersion() { return "0.1.0"; }
}
