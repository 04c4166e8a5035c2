/*
 * Sends HTTP POST requests without blocking the caller. Each exchange owns an easy handle, set up
 * in the constructor, and a multi handle that drives it. Each `Poll` moves the transfer on, while
 * `TakeBytes` gathers the body, and answers null until the exchange is over; from then on it
 * answers the same stored reply. Failures to start, to transfer or by status all end in `Fail`.
 */
#include "platform/desktop/CurlHttp.h"

#include <curl/curl.h>
#include <fmt/format.h>

namespace {

// Redirections fail as well: 299 still succeeds, 300 does not.
constexpr long FIRST_STATUS_AFTER_SUCCESS = 300;

// Turns a C function that frees something into a deleter type, so the `unique_ptr` has no function
// pointer to store.
template <auto FREE>
struct FreedBy {
    void operator()(auto* handle) const { FREE(handle); }
};

std::string Escaped(const std::string& text) {
    const std::unique_ptr<char, FreedBy<curl_free>> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
    return escaped ? escaped.get() : "";
}

// Joins the fields in the order given: "a" with "b c" and "d" with "1&2" become "a=b%20c&d=1%262".
// Names are escaped too, so a "&" or "=" inside a field cannot be taken for a separator.
std::string UrlEncoded(const HttpFields& form) {
    std::string body;
    for (const auto& [name, value] : form)
        body += fmt::format("{}{}={}", body.empty() ? "" : "&", Escaped(name), Escaped(value));
    return body;
}

class CurlExchange : public HttpExchange {
public:
    CurlExchange(const HttpRequest& request, std::chrono::milliseconds timeOut);
    // The easy handle has to leave the multi handle before the members clean up either of them.
    ~CurlExchange() override { curl_multi_remove_handle(mMulti.get(), mEasy.get()); }

    const HttpReply* Poll() override;

private:
    static size_t TakeBytes(const char* bytes, size_t, size_t count, void* body);
    // The value passes through a C variadic function, so its type must be exactly what the option
    // expects: numbers have to be `long`, as in `1L`.
    void Set(CURLoption option, auto value) { curl_easy_setopt(mEasy.get(), option, value); }
    void LookUpCertificatesLazily();
    void Fail(HttpReply::Failure failure, std::string error);
    void Finish(CURLcode result);

    // Declared first so that it is destroyed last: libcurl keeps a pointer to this list and does
    // not copy it.
    std::unique_ptr<curl_slist, FreedBy<curl_slist_free_all>> mHeaders;
    std::unique_ptr<CURLM, FreedBy<curl_multi_cleanup>> mMulti{curl_multi_init()};
    std::unique_ptr<CURL, FreedBy<curl_easy_cleanup>> mEasy{curl_easy_init()};
    HttpReply mReply;
    bool mIsOver = false;
};

CurlExchange::CurlExchange(const HttpRequest& request, std::chrono::milliseconds timeOut) {
    // The list is released before each append, because the call answers the head of the same list.
    // Resetting to a head that is still owned would free it.
    for (const auto& [name, value] : request.headers)
        mHeaders.reset(curl_slist_append(mHeaders.release(), fmt::format("{}: {}", name, value).c_str()));
    Set(CURLOPT_URL, request.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    // The copying option is needed because the encoded string is a temporary. It also makes the
    // request a POST, even for an empty form.
    Set(CURLOPT_COPYPOSTFIELDS, UrlEncoded(request.form).c_str());
    Set(CURLOPT_HTTPHEADER, mHeaders.get());
    Set(CURLOPT_TIMEOUT_MS, static_cast<long>(timeOut.count()));
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a name look-up to return.
    Set(CURLOPT_WRITEFUNCTION, &TakeBytes);
    Set(CURLOPT_WRITEDATA, &mReply.body);
    LookUpCertificatesLazily();
    if (const CURLMcode code = curl_multi_add_handle(mMulti.get(), mEasy.get()))
        Fail(HttpReply::Failure::Connection, curl_multi_strerror(code));
}

// Parsing the whole bundle takes several frames. The system's folder has the same certificates, one to a file.
void CurlExchange::LookUpCertificatesLazily() {
    // Without a built-in folder the bundle stays set, so that there is still something to check
    // certificates against.
    const char* folder = nullptr;
    if (curl_easy_getinfo(mEasy.get(), CURLINFO_CAPATH, &folder) == CURLE_OK && folder)
        Set(CURLOPT_CAINFO, static_cast<const char*>(nullptr));
}

// The unnamed argument is the item size, which libcurl gives as 1, so `count` is in bytes. A body
// of exactly `LARGEST_BODY` still fits; one byte more returns the error code, which stops the
// transfer and reaches `Finish` as a failure.
size_t CurlExchange::TakeBytes(const char* bytes, size_t, size_t count, void* body) {
    std::string& text = *static_cast<std::string*>(body);
    if (text.size() + count > CurlHttp::LARGEST_BODY)
        return CURL_WRITEFUNC_ERROR;
    text.append(bytes, count);
    return count;
}

const HttpReply* CurlExchange::Poll() {
    // Takes the number of running transfers and then of queued messages. Neither is read, since
    // the message itself tells that the one transfer has ended.
    int count = 0;
    if (mIsOver)
        return &mReply;
    if (const CURLMcode code = curl_multi_perform(mMulti.get(), &count))
        Fail(HttpReply::Failure::Connection, curl_multi_strerror(code));
    else if (const CURLMsg* message = curl_multi_info_read(mMulti.get(), &count))
        Finish(message->data.result);
    return mIsOver ? &mReply : nullptr;
}

void CurlExchange::Fail(HttpReply::Failure failure, std::string error) {
    // Replaces the whole reply, so a partly received body is dropped.
    mReply = {.failure = failure, .error = std::move(error)};
    mIsOver = true;
}

void CurlExchange::Finish(CURLcode result) {
    if (result != CURLE_OK)
        return Fail(HttpReply::Failure::Connection, curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(mEasy.get(), CURLINFO_RESPONSE_CODE, &status);
    if (status >= FIRST_STATUS_AFTER_SUCCESS)
        return Fail(HttpReply::Failure::Status, fmt::format("HTTP status {}", status));
    // The -1 selects the last response, in case several came in one transfer.
    for (curl_header* header = nullptr; (header = curl_easy_nextheader(mEasy.get(), CURLH_HEADER, -1, header));)
        mReply.headers.emplace_back(header->name, header->value);
    mIsOver = true;
}

}  // namespace

CurlHttp::CurlHttp(std::chrono::milliseconds timeOut) : mTimeOut(timeOut) {}

std::unique_ptr<HttpExchange> CurlHttp::Post(const HttpRequest& request) {
    // At the first exchange, not at the start: it takes about 1.5 ms, and 2.5 MiB for the TLS library that a game
    // which never reaches a server has no use for.
    [[maybe_unused]] static const CURLcode sStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlExchange>(request, mTimeOut);
}
