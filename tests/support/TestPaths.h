#pragma once

// Where the suites find the clone's folders and the build's programs. The paths are compiled into
// one generated source of the build folder, not onto every test's command line, so that a clone
// in another folder still finds the suites' compiles in the compiler cache.
namespace parlor::test {

const char* SourceDir();
const char* FixturesDir();
const char* AssetsDir();
const char* AppPath();
const char* SaveKillChildPath();
const char* ColumnSortLevelsToolPath();
const char* ClosetSortLevelsToolPath();
const char* TileSortLevelsToolPath();
const char* TripleMatchLevelsToolPath();
const char* QueuesToolPath();

}  // namespace parlor::test

#define PARLOR_SOURCE_DIR (::parlor::test::SourceDir())
#define PARLOR_TEST_FIXTURES (::parlor::test::FixturesDir())
#define PARLOR_ASSETS_DIR (::parlor::test::AssetsDir())
#define PARLOR_APP_PATH (::parlor::test::AppPath())
#define PARLOR_SAVE_KILL_CHILD (::parlor::test::SaveKillChildPath())
#define PARLOR_COLUMNSORT_LEVELS (::parlor::test::ColumnSortLevelsToolPath())
#define PARLOR_CLOSETSORT_LEVELS (::parlor::test::ClosetSortLevelsToolPath())
#define PARLOR_TILESORT_LEVELS (::parlor::test::TileSortLevelsToolPath())
#define PARLOR_TRIPLEMATCH_LEVELS (::parlor::test::TripleMatchLevelsToolPath())
#define PARLOR_QUEUES_TOOL (::parlor::test::QueuesToolPath())
