/*
 * Checks that a list item outlives its removal until the deferred delete list is released, and
 * that taking it back in time saves it.
 */
#include "ui/list_box_list.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

struct Watched : ListBoxItem {
    // The name is far too long on purpose: the list test expects 300 characters to be cut to 255.
    explicit Watched(bool& destroyed) : ListBoxItem(std::string(300, 'x')), destroyed(destroyed) {}
    ~Watched() override { destroyed = true; }

    bool& destroyed;
};

TEST(ListBoxList, ARemovedItemLivesUntilTheNextTickUnlessItIsTakenAgain) {
    bool destroyed = false;
    ListBoxList<Watched> list;
    list.appendItem(*Ref<Watched>::make(destroyed));
    EXPECT_EQ(list.getAt(0)->name().size(), 255U);
    EXPECT_EQ(list.removeAt(1), nullptr);

    // The removal has already queued the item for deletion, so being back in the list must save it
    // from the release that follows.
    list.insertItem(*list.removeAt(0), 0);
    deferredDeleteList().releaseAll();
    list.unbind();
    EXPECT_FALSE(destroyed);
    deferredDeleteList().releaseAll();
    EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace kv
