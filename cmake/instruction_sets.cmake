# The pixel kernels are built only for the instruction sets of the processor that builds them, since the tests run
# each kernel there on every set that it has. A kernel for a set that no test has run could give other pixels.
try_run(run_result compile_result
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/untested_instruction_sets.cpp
    LINK_LIBRARIES PkgConfig::Highway
    CXX_STANDARD 20
    COMPILE_OUTPUT_VARIABLE compile_output
    RUN_OUTPUT_VARIABLE untested_instruction_sets)
if(NOT compile_result OR NOT run_result EQUAL 0)
    message(FATAL_ERROR "Cannot ask Highway for this processor's instruction sets:\n${compile_output}")
endif()
add_compile_definitions(HWY_DISABLED_TARGETS=${untested_instruction_sets})
