#pragma once

#include <chrono>

#include "platform/http/Http.h"

/// HTTP and HTTPS through libcurl. Certificates are checked, and redirections are not followed.
class CurlHttp : public Http {
public:
    static constexpr size_t LARGEST_BODY = 256 * 1024;  ///< Bytes. A longer reply is a failed connection.

    explicit CurlHttp(std::chrono::milliseconds timeOut = std::chrono::seconds(20));

    std::unique_ptr<HttpExchange> Post(const HttpRequest& request) override;

private:
    std::chrono::milliseconds mTimeOut;  // For a whole exchange.
};
