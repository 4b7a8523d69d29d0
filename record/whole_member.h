// Whole-number members seen as an int: an int, or an enumeration over int whose values are the
// numbers it is exchanged and stored as (the method: the index of the pressed button of its
// group, -1 for none). The record-field table, the form tables and the bindings read and write
// either kind through these, so the one conversion between an enumeration and its number
// stands here.
#pragma once

#include <concepts>
#include <type_traits>

namespace vorla {

template <class T>
concept WholeNumber = std::same_as<T, int> ||
    (std::is_enum_v<T>&& std::same_as<std::underlying_type_t<T>, int>);

// A reference to one whole-number member of an object, whatever its type.
class WholeRef {
  public:
    WholeRef() = default;
    // Implicit, so that a binding takes an int member and an enumeration member alike.
    template <WholeNumber T>
    WholeRef(T& member) : object_(&member), get_(&getAs<T>), set_(&setAs<T>) {}

    int get() const { return get_(object_); }
    void set(int value) const { set_(object_, value); }
    explicit operator bool() const { return object_ != nullptr; }

  private:
    template <class T> static int getAs(const void* object) {
        return static_cast<int>(*static_cast<const T*>(object));
    }
    template <class T> static void setAs(void* object, int value) {
        *static_cast<T*>(object) = static_cast<T>(value);
    }

    void* object_ = nullptr;
    int (*get_)(const void*) = nullptr;
    void (*set_)(void*, int) = nullptr;
};

// An enumeration member of Owner, named in a table of the record's or a form's fields (an int
// member is named there by its plain member pointer).
template <class Owner> struct EnumMember {
    int (*read)(const Owner&) = nullptr;
    WholeRef (*ref)(Owner&) = nullptr;
    // Set with the two. The tables' checks test this rather than the pointers against null:
    // GCC does not fold such a test at compile time under the null sanitizers.
    bool named = false;
    constexpr explicit operator bool() const { return named; }
};

namespace whole_member_detail {
template <class M> struct MemberOf;
template <class C, class T> struct MemberOf<T C::*> {
    using Owner = C;
    using Value = T;
};
} // namespace whole_member_detail

// The class and the type of the member pointer Member.
template <auto Member>
using OwnerOf = typename whole_member_detail::MemberOf<decltype(Member)>::Owner;
template <auto Member>
using MemberTypeOf = typename whole_member_detail::MemberOf<decltype(Member)>::Value;

template <auto Member>
requires std::is_enum_v<MemberTypeOf<Member>> && WholeNumber<MemberTypeOf<Member>>
constexpr EnumMember<OwnerOf<Member>> enumMember() {
    using Owner = OwnerOf<Member>;
    return {[](const Owner& o) { return static_cast<int>(o.*Member); },
            [](Owner& o) { return WholeRef(o.*Member); }, true};
}

} // namespace vorla
