// SPDX-License-Identifier: GPL-3.0-or-later
// Replays saved inputs through the fuzzing harness without libFuzzer, so that every build and
// every test run goes over what fuzzing has found: each file named, or each file in each folder
// named, once, in name order.
//   kvint-fuzz-afspil [--skip-missing] [--every-reader] PATH...
// --skip-missing: a missing PATH skips the run (exit 77) instead of failing it.
// --every-reader: fails when some reader got no input.
#include "KvintFuzz.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int Sprunget = 77;

std::vector<fs::path> Filer(const fs::path& sti) {
    std::vector<fs::path> filer;
    if (fs::is_directory(sti)) {
        for (const fs::directory_entry& e : fs::directory_iterator(sti))
            if (e.is_regular_file()) filer.push_back(e.path());
        std::sort(filer.begin(), filer.end());
    } else {
        filer.push_back(sti);
    }
    return filer;
}

bool Laes(const fs::path& fil, std::vector<std::uint8_t>& ud) {
    std::ifstream f(fil, std::ios::binary);
    if (!f) return false;
    ud.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return !f.bad();
}

} // namespace

int main(int argc, char** argv) {
    bool springOver = false;
    bool alleLaesere = false;
    std::vector<fs::path> stier;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--skip-missing")
            springOver = true;
        else if (a == "--every-reader")
            alleLaesere = true;
        else
            stier.emplace_back(a);
    }
    if (stier.empty()) {
        std::fprintf(stderr,
                     "usage: kvint-fuzz-afspil [--skip-missing] [--every-reader] PATH...\n");
        return 2;
    }
    for (const fs::path& sti : stier) {
        if (fs::exists(sti)) continue;
        std::printf("missing: %s\n", sti.c_str());
        return springOver ? Sprunget : 1;
    }

    LLVMFuzzerInitialize(&argc, &argv);
    std::vector<int> prLaeser(KvintFuzzAntalLaesere(), 0);
    int antal = 0;
    std::vector<std::uint8_t> data;
    for (const fs::path& sti : stier) {
        for (const fs::path& fil : Filer(sti)) {
            if (!Laes(fil, data)) {
                std::printf("cannot read: %s\n", fil.c_str());
                return 1;
            }
            // Named before it runs, so that a crash shows which input it was.
            std::printf("%s\n", fil.c_str());
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(data.data(), data.size());
            if (!data.empty()) ++prLaeser[data[0] % prLaeser.size()];
            ++antal;
        }
    }

    std::printf("replayed %d inputs; per reader:", antal);
    for (const int n : prLaeser) std::printf(" %d", n);
    std::printf("\n");
    if (antal == 0) {
        std::printf("no inputs\n");
        return 1;
    }
    if (alleLaesere) {
        const auto tom = std::find(prLaeser.begin(), prLaeser.end(), 0);
        if (tom != prLaeser.end()) {
            std::printf("reader %d has no input\n", static_cast<int>(tom - prLaeser.begin()));
            return 1;
        }
    }
    return 0;
}
