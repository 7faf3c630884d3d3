#pragma once

#include <chrono>
#include <functional>

namespace testsupport {

// Runs body in a child process and tells whether it returned within the time; a child still
// running then is killed. A test of something that could wait for good (a read of a pipe)
// runs it here first, so a fault fails the test instead of hanging the test run, and then
// runs it again in the test itself to look at what it did.
bool ReturnsWithin(std::chrono::milliseconds limit, const std::function<void()>& body);

}  // namespace testsupport
