#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/base/Log.h"

/// Lets errors that contain a text be logged while it lives, and fails the test when none was.
class ExpectedError {
public:
    explicit ExpectedError(std::string text) : m_Text(std::move(text)) {}
    ~ExpectedError() { EXPECT_GT(m_Count, 0) << "No error was logged that contains: " << m_Text; }

    int Count() const { return m_Count; }

private:
    std::string m_Text;
    int m_Count = 0;
    engine::LogListener m_Listener{[this](engine::LogLevel level, std::string_view line) {
        const bool expected = level == engine::LogLevel::Error && line.find(m_Text) != line.npos;
        m_Count += expected;
        return expected;
    }};
};
