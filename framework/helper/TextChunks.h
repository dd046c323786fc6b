#pragma once
// Consecutive pieces of one size cut from a text as a walk reaches them; the last piece is
// shorter when the length is not a multiple. Written by hand rather than with std::views,
// which clang-14 cannot compile against this standard library. The pieces view the text,
// which must outlive the walk.

#include <cstddef>
#include <iterator>
#include <string_view>

namespace Vorn::Helper {

class TextChunks {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        Iterator() = default;
        Iterator(std::string_view text, std::size_t size, std::size_t index) : text(text), size(size), index(index) {}

        std::string_view operator*() const { return text.substr(index * size, size); }
        Iterator& operator++() {
            ++index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index;
            return before;
        }
        bool operator==(const Iterator& other) const { return index == other.index; }

    private:
        std::string_view text;
        std::size_t size = 0;
        std::size_t index = 0;
    };

    // A size of 0 cuts nothing.
    TextChunks(std::string_view text, std::size_t size)
        : text(text), size(size), count(size == 0 ? 0 : (text.size() + size - 1) / size) {}

    Iterator begin() const { return {text, size, 0}; }
    Iterator end() const { return {text, size, count}; }

private:
    std::string_view text;
    std::size_t size;
    std::size_t count;
};

static_assert(std::forward_iterator<TextChunks::Iterator>);

}  // namespace Vorn::Helper
