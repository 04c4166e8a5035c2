#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// Names and values, in order: the fields of a form, or headers.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    std::string url;
    HttpFields form;  ///< Sent URL-encoded; may be empty.
    HttpFields headers;
};

struct HttpReply {
    enum class Failure { None, Connection, Status };

    Failure failure = Failure::None;
    std::string error;  ///< For the log. It quotes nothing that the server sent.
    std::string body;
    HttpFields headers;
};

/// A request under way. Dropping it gives the request up.
class HttpExchange {
public:
    virtual ~HttpExchange() = default;

    /// Does what can be done without waiting; call it once a frame. Null until the exchange is over.
    virtual const HttpReply* Poll() = 0;
};

/// The web client. This one reaches nobody.
class Http {
public:
    virtual ~Http() = default;

    virtual std::unique_ptr<HttpExchange> Post(const HttpRequest& request);
};
