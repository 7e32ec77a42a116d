#pragma once

#include <utility>

namespace ql::gl {

/// Sole owner of one GL object's name. It must go before the context does.
class Handle {
public:
    using Deleter = void (*)(unsigned name);

    Handle(unsigned name, Deleter deleter) : name_(name), deleter_(deleter) {}
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)), deleter_(other.deleter_) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name_, other.name_);
        std::swap(deleter_, other.deleter_);
        return *this;
    }
    ~Handle() {
        if (name_ != 0) deleter_(name_);
    }

    unsigned Name() const { return name_; }

private:
    unsigned name_;
    Deleter deleter_;
};

}  // namespace ql::gl
