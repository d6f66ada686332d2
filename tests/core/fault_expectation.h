// One expectation for every fault a test provokes:
//
//   EXPECT_FAULT(Divide(1, 0), FaultKind::DivisionByZero);
//   EXPECT_FAULT(ReadDecimal("2,5"), MalformedNumber("2,5"));
//   EXPECT_FAULT(Timer1Timer(scene, timer, 3), std::runtime_error(kNoTimerMessage));
//
// The statement must throw an error of exactly the expected type with the
// expected message, whole (a NUL in it included); a FloatFault must also be
// of the expected kind.  A fault kind stands for the FloatFault it throws.
#pragma once

#include <exception>
#include <string>
#include <type_traits>
#include <typeinfo>

#include <gtest/gtest.h>

#include "checked_float.h"
#include "error_box_text.h"

namespace fault_expectation {

inline std::string MessageOf(const std::exception &error)
{
    if (const auto *whole = dynamic_cast<const MessageError *>(&error))
        return whole->Message();
    return error.what();
}

template <class Statement, class Expected>
::testing::AssertionResult Throws(Statement statement, const Expected &expected)
{
    try {
        statement();
    } catch (const std::exception &error) {
        if (typeid(error) != typeid(expected))
            return ::testing::AssertionFailure()
                   << "threw " << typeid(error).name() << " '" << MessageOf(error)
                   << "', expected " << typeid(expected).name();
        if (MessageOf(error) != MessageOf(expected))
            return ::testing::AssertionFailure() << "message '" << MessageOf(error)
                                                 << "', expected '" << MessageOf(expected) << "'";
        if constexpr (std::is_same_v<Expected, FloatFault>) {
            if (static_cast<const FloatFault &>(error).Kind() != expected.Kind())
                return ::testing::AssertionFailure() << "a fault of another kind";
        }
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "nothing thrown, expected '" << MessageOf(expected)
                                         << "'";
}

template <class Statement>
::testing::AssertionResult Throws(Statement statement, FaultKind kind)
{
    return Throws(statement, FloatFault(kind));
}

}  // namespace fault_expectation

#define EXPECT_FAULT(statement, expected) \
    EXPECT_TRUE(::fault_expectation::Throws([&] { statement; }, expected))
