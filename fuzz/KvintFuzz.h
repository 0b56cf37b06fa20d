// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The harness's entry points, shared by libFuzzer's main and the replay driver.
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// Inputs pick their reader by their first byte modulo this count.
std::size_t KvintFuzzAntalLaesere();
