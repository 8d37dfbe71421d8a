/*
 * Checks how a file's type is found: from its content when it is loaded, and from its name and the
 * current type when it is saved.
 */
#include "io/formats/format_fixture.h"

namespace kv::test {
namespace {

using enum FileType;

TEST(FileType, IsDetectedFromTheFirstBytes) {
    const std::string comment = "# SANE data follows\n";
    const std::pair<std::string, FileType> cases[] = {
        {"", Unknown},
        {"BM", Bmp},
        {"BA123456789012BM", Bmp},
        {"BA123456789012CI", Unknown},
        {"BA", Unknown},
        {"\x89PNG", Png},
        {hex("FFD8FFE1"), Jpeg},
        {hex("FFD8"), Unknown},
        {hex("0001 0008 0001 000A 0000 0000 0008 0001 01"), Img},
        {hex("0001 0008 0001 000A 0000 0000 0008 0001"), Unknown},
        {hex("0001 0008 0002 000A 0000 0000 0008 0001 01"), Unknown},
        {hex("0001 0008 0001 000B 0000 0000 0008 0001 01"), Unknown},
        {hex("0001 0009 0001 000A 0000 0000 0008 0001 01"), Unknown},
        {"P6\n1 1\n255\nabc", Unknown},
        {"P6\n" + comment + "abc\n", Pnm},
        {"P6\n" + comment + " \n1 1\n", Unknown},
        {"P6\n" + comment + std::string(25, '1') + "\n", Pnm},
        {"P6\n" + comment + std::string(26, '1') + "\n", Unknown},
    };
    const ScratchDirectory folder;
    // One name serves all the contents, so its extension cannot be what decides.
    for (const auto& [bytes, type] : cases)
        EXPECT_EQ(detectFileType(folder.write("a.png", bytes)), type) << testing::PrintToString(bytes);
}

TEST(FileType, ForSavingComesFromTheExtension) {
    // Each case is a path, the current type and the result. Case does not matter, and the last
    // extension counts. One that is not recognised keeps the current type, as a.jpeg stays Png, or
    // gives Bmp if there is none. A name without extension gives Bmp whatever the current type.
    const std::tuple<std::string, FileType, FileType> cases[] = {
        {"a.png.jPg", Png, Jpeg}, {"a.IMG", None, Img}, {"a.jpeg", Png, Png},     {"a.pnm", Pnm, Pnm},
        {"a.tif", None, Bmp},     {"a", Png, Bmp},      {"/in.png/a", Jpeg, Bmp},
    };
    for (const auto& [path, current, type] : cases) EXPECT_EQ(fileTypeForName(path, current), type) << path;
}

}  // namespace
}  // namespace kv::test
