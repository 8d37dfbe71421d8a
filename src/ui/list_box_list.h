#pragma once

#include <concepts>

#include "config/text.h"
#include "mem/ref_counted.h"
#include "mem/value_list.h"
#include "platform/controls.h"

namespace kv {

/// A shared object that a list box shows by its name.
class ListBoxItem : public virtual RefCounted {
public:
    static constexpr int kLongestName = 255;

    explicit ListBoxItem(std::string_view name) : name_(cutText(name, kLongestName)) {}

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

/// Holds one reference to each of its items, and releases it deferred. The list is the model: a list box that
/// is bound to it shows a change only after `fillListBox`. Indexes follow the rules of `ValueList`.
template <std::derived_from<ListBoxItem> Item>
class ListBoxList {
public:
    ListBoxList() = default;
    ~ListBoxList() { removeAll(); }
    ListBoxList(const ListBoxList&) = delete;
    ListBoxList& operator=(const ListBoxList&) = delete;

    void bind(ListBox box) { box_ = std::move(box); }
    /// Also empties the list.
    void unbind() {
        box_ = ListBox();
        removeAll();
    }

    int count() const { return items_.count(); }
    Item* getAt(int index) const { return items_.getAt(index); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    void appendItem(Item& item) { insertItem(item, count()); }
    void insertItem(Item& item, int index) {
        item.addRef();
        items_.insertAt(&item, index);
    }
    /// The removed item lives at least until the next tick of the `DeferredDeleteList`. Null for none.
    Item* removeAt(int index) {
        Item* item = items_.removeAt(index);
        if (item) item->releaseDeferred();
        return item;
    }
    void removeAll() {
        while (count() > 0) removeAt(0);
    }

    /// Shows the names, with none selected.
    void fillListBox() const {
        std::vector<std::string> names;
        for (const Item* item : items_) names.push_back(item->name());
        box_.setItems(names);
    }
    void selectAll() const {
        for (int index = 0; index < count(); ++index) box_.select(index);
    }
    /// Ascending indexes.
    std::vector<int> selections() const { return box_.selections(); }

private:
    ValueList<Item*> items_;
    ListBox box_;
};

}  // namespace kv
