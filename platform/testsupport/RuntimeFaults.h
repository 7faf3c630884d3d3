#pragma once

#include "platform/runtime/RuntimeFault.h"

#include <functional>

namespace testsupport {

// The number of the run-time fault a call raises; 0 when it raises none.
inline qint32 FaultOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const RuntimeFault& fault) {
        return fault.number();
    }
    return 0;
}

}  // namespace testsupport
