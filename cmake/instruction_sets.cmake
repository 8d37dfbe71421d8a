# The pixel kernels are built only for the instruction sets of the processor that builds them, since the tests run
# each kernel there on every set that it has. A kernel for a set that no test has run could give other pixels.
#
# A build for another processor cannot ask it, and takes a fixed set instead: on x86-64 plain scalar code, SSSE3,
# SSE4 and AVX2, which nearly every such machine has, and no AVX-512, which many lack; on 64-bit Arm NEON, which
# every such processor has, and no SVE, which many lack; on any other processor the scalar code alone. Its tests
# reach every kernel only on a machine with all of the set.
if(CMAKE_CROSSCOMPILING)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64|ARM64)$")
        set(fixed_instruction_sets "HWY_SCALAR|HWY_EMU128|HWY_NEON")
    else()
        # Another processor never builds the sets of x86-64, and so keeps the scalar code alone.
        set(fixed_instruction_sets "HWY_SCALAR|HWY_EMU128|HWY_SSSE3|HWY_SSE4|HWY_AVX2")
    endif()
    message(STATUS "Pixel kernels for ${CMAKE_SYSTEM_PROCESSOR}: ${fixed_instruction_sets}")
    set(left_out_instruction_sets "(~(${fixed_instruction_sets}))")
else()
    try_run(run_result compile_result
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/untested_instruction_sets.cpp
        LINK_LIBRARIES PkgConfig::Highway
        CXX_STANDARD 20
        COMPILE_OUTPUT_VARIABLE compile_output
        RUN_OUTPUT_VARIABLE left_out_instruction_sets)
    if(NOT compile_result OR NOT run_result EQUAL 0)
        message(FATAL_ERROR "Cannot ask Highway for this processor's instruction sets:\n${compile_output}")
    endif()
endif()
add_compile_definitions(HWY_DISABLED_TARGETS=${left_out_instruction_sets})
