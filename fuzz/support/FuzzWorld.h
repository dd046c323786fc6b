#pragma once
// What every fuzz target stands on: one runtime for the whole run with the program's types, a
// data folder and a copy of the program's assets of its own (both removed at exit, so that no
// store or asset of the user's is touched), and a log that keeps only the current input's
// lines. A target checks what must hold and calls Fail on a finding; libFuzzer then prints the
// input and keeps it as a crash file.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/core/Runtime.h"

namespace fuzzing {

class FuzzWorld {
public:
    // Made at the first input and kept for the run.
    static FuzzWorld& Get();

    // Forgets the log lines of the previous input.
    void BeginInput();
    bool Logged(std::string_view text) const;

    // The copy of the program's folder (the one that holds assets/).
    const std::filesystem::path& ProgramFolder() const { return programFolder; }
    // A folder of the world's for a target's own files, made when missing.
    std::filesystem::path Scratch(std::string_view name) const;

private:
    FuzzWorld();

    std::filesystem::path root;
    std::filesystem::path programFolder;
    engine::Runtime runtime;
};

[[noreturn]] void Fail(std::string_view finding, std::string_view detail);

// An input as text.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace fuzzing
