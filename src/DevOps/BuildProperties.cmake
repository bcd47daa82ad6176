# Build properties: bakes this build's version, commit, number and track into the game as the
# asset "BuildProperties" (a generated source of parlor_game). Each value can be given on the
# command line (-DPARLOR_BUILD_NUMBER=512 ...); the commit and version label default to git's.
set(PARLOR_APP_VERSION "0.1.0" CACHE STRING "Application version text")
set(PARLOR_BUILD_NUMBER "0" CACHE STRING "Build number")
set(PARLOR_BUILD_TRACK "Dev" CACHE STRING "Release track: Dev, Main, Candidate, Live or Payment")
set(PARLOR_COMMIT_HASH "" CACHE STRING "Source revision; empty: git rev-parse --short HEAD")
set(PARLOR_VERSION_NAME "" CACHE STRING "Version label; empty: git describe --tags --always --dirty")
# The live-ops connection: a client key identifies the build to the back end (never an admin key).
set(PARLOR_LIVEOPS_SCHEME "https" CACHE STRING "Live-ops connection scheme")
set(PARLOR_LIVEOPS_HOST "liveops.puzzle-parlor.example" CACHE STRING "Live-ops server address")
set(PARLOR_LIVEOPS_PORT "443" CACHE STRING "Live-ops server port")
set(PARLOR_LIVEOPS_CLIENT_KEY "parlor-dev-client" CACHE STRING "Live-ops client key of this build")
if(NOT PARLOR_LIVEOPS_PORT MATCHES "^[0-9]+$")
  message(FATAL_ERROR "PARLOR_LIVEOPS_PORT must be a whole number, not '${PARLOR_LIVEOPS_PORT}'")
endif()

if(NOT PARLOR_BUILD_TRACK MATCHES "^(Dev|Main|Candidate|Live|Payment)$")
  message(FATAL_ERROR "PARLOR_BUILD_TRACK must be Dev, Main, Candidate, Live or Payment, not '${PARLOR_BUILD_TRACK}'")
endif()
if(NOT PARLOR_BUILD_NUMBER MATCHES "^[0-9]+$")
  message(FATAL_ERROR "PARLOR_BUILD_NUMBER must be a non-negative whole number, not '${PARLOR_BUILD_NUMBER}'")
endif()

find_package(Git QUIET)
function(parlor_git_output out)
  set(text "")
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} ${ARGN} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE text RESULT_VARIABLE rc OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(NOT rc EQUAL 0)
      set(text "")
    endif()
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(PARLOR_BUILD_COMMIT "${PARLOR_COMMIT_HASH}")
if(PARLOR_BUILD_COMMIT STREQUAL "")
  parlor_git_output(PARLOR_BUILD_COMMIT rev-parse --short HEAD)
endif()
if(PARLOR_BUILD_COMMIT STREQUAL "")
  set(PARLOR_BUILD_COMMIT "unknown")  # not a git checkout
endif()
set(PARLOR_BUILD_VERSION_NAME "${PARLOR_VERSION_NAME}")
if(PARLOR_BUILD_VERSION_NAME STREQUAL "")
  parlor_git_output(PARLOR_BUILD_VERSION_NAME describe --tags --always --dirty)
endif()
set(PARLOR_BUILD_PROFILE "${CMAKE_BUILD_TYPE}")

# Configure again when the checked-out commit changes, so the baked commit follows it.
if(EXISTS ${PROJECT_SOURCE_DIR}/.git/HEAD)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/.git/HEAD)
  file(READ ${PROJECT_SOURCE_DIR}/.git/HEAD parlor_git_head)
  if(parlor_git_head MATCHES "^ref: ([^\n]+)")
    if(EXISTS ${PROJECT_SOURCE_DIR}/.git/${CMAKE_MATCH_1})
      set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/.git/${CMAKE_MATCH_1})
    endif()
  endif()
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildPropertiesAsset.cpp.in
               ${CMAKE_CURRENT_BINARY_DIR}/DevOps/BuildPropertiesAsset.cpp @ONLY)
target_sources(parlor_game PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/DevOps/BuildPropertiesAsset.cpp)
message(STATUS "Build properties: ${PARLOR_APP_VERSION} (${PARLOR_BUILD_NUMBER}) [${PARLOR_BUILD_COMMIT}] ${PARLOR_BUILD_VERSION_NAME}, track ${PARLOR_BUILD_TRACK}")
