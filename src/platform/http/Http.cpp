/*
 * Every post gets an exchange that is over from its first poll, with a connection failure and an
 * empty body.
 */
#include "platform/http/Http.h"

namespace {

class Unreachable : public HttpExchange {
public:
    const HttpReply* Poll() override { return &mReply; }

private:
    HttpReply mReply{.failure = HttpReply::Failure::Connection, .error = "there is no network"};
};

}  // namespace

std::unique_ptr<HttpExchange> Http::Post(const HttpRequest&) {
    return std::make_unique<Unreachable>();
}
