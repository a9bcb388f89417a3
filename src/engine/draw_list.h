#pragma once
// The frame's drawing, resolved to screen pixels: images and texts, each with a
// sort key. Anything may add items during the draw phase (sprite renderers, and
// the UI layer's canvases); the world sorts the list and hands it to the backend.
//
// Order: world items first, then screen (UI) items; within a space by layer
// (sorting layer for the world, canvas sorting order for the UI), then order
// (sortingOrder), then insertion.
//
// Strings are copied into an arena owned by the list, so callers may pass
// temporaries; after the first frames the list reuses its memory and allocates
// nothing.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math_types.h"

namespace engine {

enum class DrawSpace : std::int8_t { World = 0, Screen = 1 };

struct DrawKey {
    DrawSpace space = DrawSpace::World;
    std::int32_t layer = 0;
    std::int32_t order = 0;
};

enum class TextAlign : std::int8_t { Left, Center, Right };

struct ImageDraw {
    std::string_view image;  // empty: a plain rectangle of the colour
    Vector2 center;          // pixels
    Vector2 size;            // pixels
    float rotation = 0.0f;   // degrees, clockwise on screen (counter-clockwise in the world)
    bool flipX = false;
    bool flipY = false;
    Color color;  // tint, alpha included

    bool operator==(const ImageDraw&) const = default;  // same pixels
};

struct TextDraw {
    std::string_view text;
    std::string_view font;   // empty: the default font
    Vector2 center;          // pixels; the centre of the text box
    Vector2 box;             // pixels; alignment happens inside this width (0: none)
    float fontSize = 32.0f;  // pixels
    Color color;
    TextAlign align = TextAlign::Center;
    float outlineWidth = 0.0f;  // pixels; 0: no outline
    Color outlineColor = Color::Black();
    // Drawn smaller when it would be wider than its box (a number that grows).
    bool shrinkToFit = false;

    bool operator==(const TextDraw&) const = default;
};

enum class DrawKind : std::int8_t { Image, Text };

struct DrawItem {
    // User-provided, so that adding an item does not first zero all of it.
    DrawItem() {}
    DrawItem(const DrawKey& key, std::uint32_t sequence, const ImageDraw& image)
        : kind(DrawKind::Image), key(key), sequence(sequence), image(image) {}
    DrawItem(const DrawKey& key, std::uint32_t sequence, const TextDraw& text)
        : kind(DrawKind::Text), key(key), sequence(sequence), text(text) {}

    DrawKind kind = DrawKind::Image;
    DrawKey key;
    std::uint32_t sequence = 0;
    ImageDraw image;  // when kind == Image
    TextDraw text;    // when kind == Text
};

// The items of a list in drawing order: the list as added, read through its
// sorted order, so sorting moves no item.
class DrawItems {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = DrawItem;
        using difference_type = std::ptrdiff_t;
        using pointer = const DrawItem*;
        using reference = const DrawItem&;

        Iterator() = default;
        reference operator*() const { return order != nullptr ? base[order[i]] : base[i]; }
        pointer operator->() const { return &**this; }
        Iterator& operator++() {
            ++i;
            return *this;
        }
        Iterator operator++(int) {
            Iterator was = *this;
            ++i;
            return was;
        }
        bool operator==(const Iterator& other) const { return i == other.i; }

    private:
        friend class DrawItems;
        Iterator(const DrawItem* base, const std::uint32_t* order, std::size_t i)
            : base(base), order(order), i(i) {}
        const DrawItem* base = nullptr;
        const std::uint32_t* order = nullptr;
        std::size_t i = 0;
    };

    DrawItems(const DrawItem* base, const std::uint32_t* order, std::size_t size)
        : base(base), order(order), count(size) {}
    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const DrawItem& operator[](std::size_t i) const {
        return order != nullptr ? base[order[i]] : base[i];
    }
    Iterator begin() const { return {base, order, 0}; }
    Iterator end() const { return {base, order, count}; }

private:
    const DrawItem* base;
    const std::uint32_t* order;  // nullptr: as added
    std::size_t count;
};

class DrawList {
public:
    DrawList();

    void Clear();
    void AddImage(const DrawKey& key, const ImageDraw& image);
    void AddText(const DrawKey& key, const TextDraw& text);
    void Sort();

    // In drawing order once sorted; valid until the list changes.
    DrawItems items() const {
        return {items_.data(), drawOrder.empty() ? nullptr : drawOrder.data(), items_.size()};
    }
    std::size_t size() const { return items_.size(); }

private:
    // Sorting small keys and moving each item once beats sorting the items.
    struct SortEntry {
        std::uint64_t major;  // space, layer
        std::uint64_t minor;  // order, insertion index
        bool operator==(const SortEntry&) const = default;
    };
    static bool Before(const SortEntry& a, const SortEntry& b) {
        return a.major != b.major ? a.major < b.major : a.minor < b.minor;
    }

    struct KeyCount {
        SortEntry key;  // the item's key without its insertion index
        std::size_t count;
    };
    std::string_view Store(std::string_view s);
    bool SortByFewKeys();
    void PutInDrawingOrder();

    std::vector<DrawItem> items_;
    std::vector<DrawItem> sorted;
    std::vector<std::uint32_t> drawOrder;  // items_ indices in drawing order; empty: as added
    std::vector<SortEntry> keys;
    std::vector<SortEntry> lastKeys;  // the keys of the last list sorted, as added
    std::vector<SortEntry> order;     // and their sorted order
    std::vector<KeyCount> distinct;   // the keys in use, while sorting
    // Fixed-size blocks keep stored strings in place as the arena grows.
    std::vector<std::unique_ptr<char[]>> blocks;
    std::vector<std::size_t> blockSizes;
    std::size_t blockIndex = 0;
    std::size_t blockUsed = 0;
};

}  // namespace engine
