// The do-nothing value of the program's step, action and handler pointers.
//
// Objects and screens keep a pointer to the step their owner's frame loop
// calls next; when nothing is to run, the pointer holds `EmptyFunction`, and
// code asks "is anything running?" by comparing with it:
//
//   m_pAction = EmptyFunction;                 // any plain function pointer
//   if (m_pAction == EmptyFunction) ...        // idle
//   EmptyFunction();                           // a call does nothing
//
// One name serves every kind of plain function pointer (an object's action
// taking the object, a step taking nothing, a handler taking a point): the
// value converts to each kind as a function with that signature that does
// nothing, and compares equal only to that function. Member-function pointer
// kinds (the animated objects' actions, the screens' steps) cannot be made
// this way; each such class has its own `EmptyFunction` member instead.
#pragma once

namespace empty_function_detail {

template <typename... Args>
void Nothing(Args...) {}

}  // namespace empty_function_detail

class EmptyFunctionValue {
 public:
  template <typename... Args>
  using Pointer = void (*)(Args...);

  // A call does nothing, whatever it is given.
  template <typename... Args>
  constexpr void operator()(Args&&...) const {}

  template <typename... Args>
  constexpr operator Pointer<Args...>() const {  // NOLINT: converts implicitly on purpose
    return &empty_function_detail::Nothing<Args...>;
  }

  template <typename... Args>
  friend constexpr bool operator==(Pointer<Args...> function, EmptyFunctionValue) {
    return function == &empty_function_detail::Nothing<Args...>;
  }
};

inline constexpr EmptyFunctionValue EmptyFunction{};

// The do-nothing handler of one argument (a point, a character): the default
// key handler of the games and the "no handler" value of the screens' click,
// button-up, key, mouse-move and after-video pointers. The same value as
// `EmptyFunction`, under the name those callers use.
inline constexpr EmptyFunctionValue EmptyFunctionOneArg{};
