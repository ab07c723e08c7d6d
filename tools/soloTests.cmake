# Writes a CTest file that runs every function of every test executable of a
# build on its own, or all of an executable's functions in one process in
# reverse or shuffled order, so that a test that leans on what an earlier one
# left behind fails. Run by tools/solo-tests.sh:
#   cmake -DBUILD=<build dir> -DOUT=<scratch dir> -DORDER=alone|reverse|shuffle
#         [-DSEED=<number>] -P tools/soloTests.cmake
# Each run keeps the environment, working folder, time limit and resource locks
# that the build gave its executable.
cmake_minimum_required(VERSION 3.19)

foreach(required BUILD OUT ORDER)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "${required} is not set")
    endif()
endforeach()
if(NOT ORDER MATCHES "^(alone|reverse|shuffle)$")
    message(FATAL_ERROR "ORDER is alone, reverse or shuffle, not ${ORDER}")
endif()
if(NOT DEFINED SEED)
    set(SEED 1)
endif()

execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${BUILD} --show-only=json-v1
    OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "ctest could not list the tests of ${BUILD}")
endif()

# A value as one bracket argument, so that nothing in it is expanded again; a
# list stays a list, its semicolons kept.
function(quoted out values)
    set(${out} "[==[${values}]==]" PARENT_SCOPE)
endfunction()

set(file "# Written by tools/soloTests.cmake from ${BUILD}\n")
set(count 0)
string(JSON tests LENGTH "${listing}" tests)
math(EXPR last "${tests} - 1")
foreach(index RANGE ${last})
    string(JSON name GET "${listing}" tests ${index} name)
    string(JSON words LENGTH "${listing}" tests ${index} command)
    # Only the tests that are one executable are Qt Test executables; the
    # scripted ones run a shell with arguments.
    if(NOT words EQUAL 1)
        continue()
    endif()
    string(JSON program GET "${listing}" tests ${index} command 0)

    set(environment "")
    set(properties "")
    set(labels "")
    string(JSON count_properties LENGTH "${listing}" tests ${index} properties)
    math(EXPR last_property "${count_properties} - 1")
    foreach(property RANGE ${last_property})
        string(JSON key GET "${listing}" tests ${index} properties ${property} name)
        string(JSON kind TYPE "${listing}" tests ${index} properties ${property} value)
        set(values "")
        if(kind STREQUAL "ARRAY")
            string(JSON length LENGTH "${listing}" tests ${index} properties ${property} value)
            math(EXPR last_value "${length} - 1")
            foreach(value_index RANGE ${last_value})
                string(JSON value GET "${listing}" tests ${index} properties ${property} value
                    ${value_index})
                list(APPEND values "${value}")
            endforeach()
        else()
            string(JSON values GET "${listing}" tests ${index} properties ${property} value)
        endif()
        if(key MATCHES "^(ENVIRONMENT|RESOURCE_LOCK|WORKING_DIRECTORY|TIMEOUT)$")
            quoted(value_text "${values}")
            string(APPEND properties " ${key} ${value_text}")
        endif()
        if(key STREQUAL "ENVIRONMENT")
            set(environment "${values}")
        endif()
        if(key STREQUAL "LABELS")
            set(labels "${values}")
        endif()
    endforeach()
    # The tests of the test base itself check what it does between functions
    # that run in their order, and what it reports of a function that fails
    # on purpose: they run only as they are.
    if("ordered" IN_LIST labels)
        continue()
    endif()

    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${environment} ${program} -functions
        OUTPUT_VARIABLE lines RESULT_VARIABLE failed ERROR_QUIET)
    if(failed)
        message(FATAL_ERROR "${program} -functions failed")
    endif()
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z0-9_]*\\(\\)" functions "${lines}")
    list(TRANSFORM functions REPLACE "\\(\\)$" "")
    if(NOT functions)
        continue()
    endif()

    if(ORDER STREQUAL "alone")
        foreach(function IN LISTS functions)
            quoted(program_text "${program}")
            string(APPEND file "add_test(${name}.${function} ${program_text} ${function})\n"
                "set_tests_properties(${name}.${function} PROPERTIES${properties})\n")
            math(EXPR count "${count} + 1")
        endforeach()
    else()
        if(ORDER STREQUAL "reverse")
            list(REVERSE functions)
        else()
            # A seeded shuffle: the same seed gives the same order, so a
            # failure can be replayed.
            set(shuffled "")
            list(LENGTH functions left)
            string(RANDOM LENGTH 1 RANDOM_SEED ${SEED}${index} ignored)
            while(left GREATER 0)
                string(RANDOM LENGTH 6 ALPHABET 0123456789 draw)
                string(REGEX REPLACE "^0+([0-9])" "\\1" draw "${draw}")
                math(EXPR pick "${draw} % ${left}")
                list(GET functions ${pick} chosen)
                list(REMOVE_AT functions ${pick})
                list(APPEND shuffled ${chosen})
                math(EXPR left "${left} - 1")
            endwhile()
            set(functions ${shuffled})
        endif()
        quoted(program_text "${program}")
        list(JOIN functions " " arguments)
        string(APPEND file "add_test(${name}.${ORDER} ${program_text} ${arguments})\n"
            "set_tests_properties(${name}.${ORDER} PROPERTIES${properties})\n")
        math(EXPR count "${count} + 1")
    endif()
endforeach()

file(MAKE_DIRECTORY ${OUT})
file(WRITE ${OUT}/CTestTestfile.cmake "${file}")
message(STATUS "${count} runs written to ${OUT}")
