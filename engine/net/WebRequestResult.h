#pragma once
#include "engine/base/Enum.h"

namespace engine {

// How a web request ended. A request that has not finished is InProgress.
enum class WebRequestResult {
    InProgress,
    Success,
    ConnectionError,     // no answer: refused, unreachable, timed out, closed, bad or refused address
    ProtocolError,       // the server answered with an HTTP status of 400 or more
    DataProcessingError, // the answer could not be taken in (a body over the size limit)
    Aborted,             // Abort or Dispose before it finished, or the application quit
};
ZR_ENUM(WebRequestResult, "engine::WebRequestResult", InProgress, Success, ConnectionError, ProtocolError,
        DataProcessingError, Aborted)

} // namespace engine
