#pragma once
// A value put in a slot for as long as the object lives, the one before put back when it goes:
// the tests' way of swapping one part of a layout (its home page, the parts the home page is made
// of) without a second registration path.

#include <utility>

template <typename T>
class ScopedSwap {
public:
    ScopedSwap(T& slot, T value) : slot_(slot), before_(std::exchange(slot, std::move(value))) {}
    ~ScopedSwap() { slot_ = std::move(before_); }
    ScopedSwap(const ScopedSwap&) = delete;
    ScopedSwap& operator=(const ScopedSwap&) = delete;

private:
    T& slot_;
    T before_;
};
