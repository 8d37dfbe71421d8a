/*
 * Checks what the formats have in common when pictures are loaded and saved: conversion to the
 * wanted kind, refusal of what is no picture, and the result when memory or disk space runs out.
 * The failures are provoked through memoryManager() and FullDisk; afterwards the tests look for
 * leaked blocks and changed files.
 */
#include "io/formats/format_fixture.h"
#include "picture/convert.h"

namespace kv::test {
namespace {

using PictureFile = FormatTest;
using enum PicKind;

TEST_F(PictureFile, ComesInTheWantedKind) {
    for (const auto& [stored, editable] :
         {std::pair{BlackWhite, Gray8}, {Gray8, Gray8}, {Color8, Color24}, {Color24, Color24}}) {
        const LoadedPicture picture = randomPicture(stored);
        for (const char* name : {"a.bmp", "a.png"}) {
            ASSERT_EQ(save(name, picture), SaveResult::Saved);
            const LoadedPicture expanded = load(name, {.wanted = WantedKind::Editable}).picture;
            EXPECT_EQ(expanded.kind, editable);
            EXPECT_EQ(expanded.palette.count, 0);
            EXPECT_TRUE(samePixels(shown(expanded), shown(picture)));
            EXPECT_TRUE(samePixels(load(name, {.wanted = WantedKind::Mask}).picture.image,
                                   convertImage(shown(picture), Color24, {}, Gray8).image));
        }
    }
}

TEST_F(PictureFile, WhatIsNoPictureFileIsUnreadable) {
    // Opening a FIFO for reading normally waits for a writer, and there is none, so code that
    // simply opened it would hang here.
    run("mkfifo fifo && mkdir folder && touch empty");
    for (const char* name : {"fifo", "folder", "empty", "missing"}) {
        EXPECT_EQ(detectFileType(folder / name), FileType::Unknown) << name;
        EXPECT_EQ(load(name).error, LoadError::Unreadable) << name;
    }
}

TEST_F(PictureFile, EveryFailedAllocationIsReportedAsSuchAndLeavesNothingBehind) {
    run("convert rose: a.bmp && convert rose: png32:a.png && convert rose: -colorspace cmyk a.jpg && "
        "pbmtext A | pbmtogem > a.img && convert rose: ppm:- | sed '1a# SANE data follows' > a.pnm");
    const int blocks = memoryManager().blockCount();
    for (const char* name : {"a.bmp", "a.png", "a.jpg", "a.img", "a.pnm"}) {
        // Each round lets a later allocation fail, until a load ends with the failure still
        // pending because it made fewer allocations. If a load makes three, rounds 1 to 3 must
        // report OutOfMemory and round 4 must succeed, which ends the loop.
        for (int failing = 1; !memoryManager().failurePending(); ++failing) {
            memoryManager().failAllocation(failing);
            const LoadError error = load(name, {.wanted = WantedKind::Mask, .alphaToMask = true}).error;
            EXPECT_EQ(error, memoryManager().failurePending() ? LoadError::None : LoadError::OutOfMemory)
                << name;
            // Only the error outlives the load, so the picture is already released when the blocks
            // are counted.
            EXPECT_EQ(memoryManager().blockCount(), blocks) << name;
        }
        // Clears the pending failure; otherwise the loop for the next name would end before its
        // first round.
        memoryManager().failAllocation(0);
    }
}

TEST_F(PictureFile, TheOldFileSurvivesEveryFailedSave) {
    const std::vector<std::string> names = {"a.bmp", "a.img", "a.jpg", "a.png"};
    for (const std::string& name : names) {
        folder.write(name, "old");
        // The old content has to be written before the disk is full, and the limit ends with each
        // round, so that the next name can be written.
        const FullDisk full(20);
        // The small one fails only when the file is closed.
        for (const Size size : {Size{64, 4}, Size{900, 200}})
            EXPECT_EQ(save(name, randomPicture(name == "a.img" ? BlackWhite : Color24, size)),
                      SaveResult::WriteFailed);
    }
    EXPECT_EQ(save("a.jpg", randomPicture(BlackWhite)), SaveResult::JpegOfBlackWhite);
    EXPECT_EQ(save("a.jpg", randomPicture(Gray8, {65501, 1})), SaveResult::WriteFailed);
    EXPECT_EQ(save("a.img", randomPicture(Gray8)), SaveResult::ImgNeedsBlackWhite);
    EXPECT_EQ(save("a.img", randomPicture(BlackWhite, {1, 65536})), SaveResult::ImgTooLarge);
    EXPECT_EQ(save("missing/a.jpg", randomPicture(Gray8)), SaveResult::CannotCreate);
    EXPECT_EQ(save("missing/a.png", randomPicture(Gray8)), SaveResult::WriteFailed);

    LoadedPicture masked = randomPicture(Gray8);
    masked.alpha = masked.image;
    for (const auto& [name, picture] : {std::pair{"a.png", masked}, {"a.jpg", randomPicture(Color8)}}) {
        memoryManager().failAllocation(1);
        EXPECT_EQ(save(name, picture), SaveResult::OutOfMemory) << name;
    }

    // Besides the old contents, the list of names must be unchanged: a failed save may leave no
    // temporary file, nor a new one under the wanted name.
    EXPECT_EQ(folder.names(), names);
    for (const std::string& name : names) EXPECT_EQ(folder.read(name), "old") << name;
}

}  // namespace
}  // namespace kv::test
