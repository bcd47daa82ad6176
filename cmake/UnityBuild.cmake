# Unity builds for the targets with many small sources: each source of them is a few dozen lines
# behind the same few hundred of headers, so compiling them in batches parses those headers once a
# batch instead of once a source. Off by default, as an edit then recompiles the whole batch of
# the source it touches; the test command (tools/test.sh) turns it on for its cold builds.
#
# CMake's own UNITY_BUILD includes the sources by their absolute paths, so a clone in another
# folder would miss the compiler cache for every batch; these batches name each source by its
# path in the clone, found through the clone's root on the include path (parlor_engine's).
option(PARLOR_UNITY_BUILD "Compile the big targets' sources in batches" OFF)
set(PARLOR_UNITY_BATCH_SIZE 16 CACHE STRING "Sources a batch of a unity build holds at most")

# parlor_unity_build(TARGET [BATCH_SIZE]): the target's sources in the clone, in path order, in
# batches. A source with its own compile definitions or options is compiled alone, and so is one
# marked PARLOR_UNITY_SKIP (a source that cannot share a batch).
function(parlor_unity_build target)
  if(NOT PARLOR_UNITY_BUILD OR NOT TARGET ${target})
    return()
  endif()
  set(batch_size ${PARLOR_UNITY_BATCH_SIZE})
  if(ARGC GREATER 1)
    set(batch_size ${ARGV1})
  endif()
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(batchable "")
  foreach(source IN LISTS sources)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
    if(NOT path MATCHES "\\.cpp$")
      continue()
    endif()
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${path}" NORMALIZE in_clone)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR "${path}" NORMALIZE in_build)
    if(NOT in_clone OR in_build)
      continue()  # generated in the build folder
    endif()
    get_source_file_property(skip ${path} TARGET_DIRECTORY ${target} PARLOR_UNITY_SKIP)
    get_source_file_property(definitions ${path} TARGET_DIRECTORY ${target} COMPILE_DEFINITIONS)
    get_source_file_property(options ${path} TARGET_DIRECTORY ${target} COMPILE_OPTIONS)
    if(skip OR definitions OR options)
      continue()
    endif()
    list(APPEND batchable ${path})
  endforeach()
  list(SORT batchable)

  set(batch "")
  set(count 0)
  set(index 0)
  list(LENGTH batchable total)
  foreach(path IN LISTS batchable)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
    string(APPEND batch "#include \"${relative}\"\n")
    math(EXPR count "${count} + 1")
    math(EXPR total "${total} - 1")
    if(count EQUAL batch_size OR total EQUAL 0)
      set(file ${binary_dir}/unity/${target}_${index}.cpp)
      # Written only when it changes, so a configure leaves untouched batches built.
      file(CONFIGURE OUTPUT ${file} CONTENT "// Made by CMake: a batch of ${target}'s sources.\n${batch}")
      target_sources(${target} PRIVATE ${file})
      math(EXPR index "${index} + 1")
      set(batch "")
      set(count 0)
    endif()
  endforeach()
  # g++ takes the batched sources for headers, where a class using a type of the anonymous
  # namespace is a fault; in a source it is what the namespace is for.
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  # The sources stay in the target, for the editors, but are compiled through their batches.
  set_source_files_properties(${batchable} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
endfunction()
