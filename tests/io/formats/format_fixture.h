#pragma once

#include <gtest/gtest.h>

#include "io/formats/picture_file.h"
#include "support/bitmaps.h"
#include "support/scratch_directory.h"

namespace kv::test {

/// Bytes written as pairs of hex digits; spaces mean nothing.
std::string hex(std::string_view digits);

/// The bytes that hold pixels, as hex digits: bottom row first, a space between the rows.
std::string hexRows(const BitmapDesc& bitmap);

/// Random pixels of a kind, with random colours where it has a palette.
LoadedPicture randomPicture(PicKind kind, Size size = {37, 21});

/// The picture as it is shown, in 24 bits.
Bitmap shown(const LoadedPicture& picture);

/// A folder in which files are exchanged with other programs.
class FormatTest : public testing::Test {
protected:
    LoadResult load(std::string_view name, const LoadOptions& options = {}) const;
    LoadResult loadBytes(std::string_view bytes) const;
    /// The picture's alpha is passed as its mask.
    SaveResult save(std::string_view name, const LoadedPicture& picture,
                    const SaveOptions& options = {}) const;

    /// Runs a command that must succeed.
    void run(const std::string& command) const;
    /// The PNM picture that a command prints, in 24 bits; read without the help of our own readers.
    Bitmap printedBy(const std::string& command) const;
    /// Whether a file loads in this kind, and looks like what the command prints.
    testing::AssertionResult loadsAs(const std::string& name, PicKind kind, const std::string& command) const;

    const ScratchDirectory folder;
};

}  // namespace kv::test
