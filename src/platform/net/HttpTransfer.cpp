/*
 * Carries one HTTP request through libcurl's multi interface, a little further with each Poll.
 * Begin sets up a Connection for the current request, and Poll drives it until libcurl reports an
 * outcome. That outcome either fills the response, fails it, or leads through FollowRedirect back
 * to Begin with a changed request. A null `connection` is the mark that the transfer is over, so
 * each way of ending has to reset it. Errors end up in the response instead of being thrown at the
 * caller.
 */
#include "platform/net/HttpTransfer.h"

#include <curl/curl.h>

#include "platform/device/SharedLibrary.h"
#include "platform/serialization/LetterCase.h"

namespace {

// Counted by libcurl for each handle, and each redirect gets a new one.
constexpr long TIMEOUT_SECONDS = 30;
constexpr size_t MAX_REPLY_BYTES = 16 << 20;
constexpr int MAX_REDIRECTS = 8;

// The functions of libcurl, which is loaded for the first transfer.
struct CurlLibrary {
    // Must stay the first member: members are initialised in the order of their declaration, and
    // all the others look themselves up in it.
    const SharedLibrary library{"libcurl.so.4", "libcurl4"};
    decltype(&curl_easy_cleanup) easy_cleanup = library.Find("curl_easy_cleanup");
    decltype(&curl_easy_getinfo) easy_getinfo = library.Find("curl_easy_getinfo");
    decltype(&curl_easy_init) easy_init = library.Find("curl_easy_init");
    decltype(&curl_easy_nextheader) easy_nextheader = library.Find("curl_easy_nextheader");
    decltype(&curl_easy_setopt) easy_setopt = library.Find("curl_easy_setopt");
    decltype(&curl_easy_strerror) easy_strerror = library.Find("curl_easy_strerror");
    decltype(&curl_free) free = library.Find("curl_free");
    decltype(&curl_mime_addpart) mime_addpart = library.Find("curl_mime_addpart");
    decltype(&curl_mime_data) mime_data = library.Find("curl_mime_data");
    decltype(&curl_mime_filename) mime_filename = library.Find("curl_mime_filename");
    decltype(&curl_mime_free) mime_free = library.Find("curl_mime_free");
    decltype(&curl_mime_init) mime_init = library.Find("curl_mime_init");
    decltype(&curl_mime_name) mime_name = library.Find("curl_mime_name");
    decltype(&curl_mime_type) mime_type = library.Find("curl_mime_type");
    decltype(&curl_multi_add_handle) multi_add_handle = library.Find("curl_multi_add_handle");
    decltype(&curl_multi_cleanup) multi_cleanup = library.Find("curl_multi_cleanup");
    decltype(&curl_multi_info_read) multi_info_read = library.Find("curl_multi_info_read");
    decltype(&curl_multi_init) multi_init = library.Find("curl_multi_init");
    decltype(&curl_multi_perform) multi_perform = library.Find("curl_multi_perform");
    decltype(&curl_multi_remove_handle) multi_remove_handle = library.Find("curl_multi_remove_handle");
    decltype(&curl_slist_append) slist_append = library.Find("curl_slist_append");
    decltype(&curl_slist_free_all) slist_free_all = library.Find("curl_slist_free_all");
    decltype(&curl_url) url = library.Find("curl_url");
    decltype(&curl_url_cleanup) url_cleanup = library.Find("curl_url_cleanup");
    decltype(&curl_url_get) url_get = library.Find("curl_url_get");
    decltype(&curl_url_set) url_set = library.Find("curl_url_set");
};

const CurlLibrary& Curl() {
    static const CurlLibrary library;
    return library;
}

// libcurl calls this for each piece of the body, with an element size of 1. Returning less than it
// was given makes libcurl stop with CURLE_WRITE_ERROR, which Poll words as a reply that is too
// large.
size_t Collect(char* data, size_t, size_t size, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    if (body.size() + size > MAX_REPLY_BYTES) return 0;
    body.append(data, size);
    return size;
}

bool BreaksLine(std::string_view text) {
    // The length of 3 is spelled out so that the zero byte is searched for too; a plain literal
    // would end before it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Without a scheme the library would guess one, and take the "account" of "account/login" for a host.
bool IsWebAddress(std::string_view url) {
    return EqualIgnoringCase(url.substr(0, 7), "http://") || EqualIgnoringCase(url.substr(0, 8), "https://");
}

// Scheme, host and port.
std::string Origin(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(Curl().url(), Curl().url_cleanup);
    // An address that cannot be parsed stands for itself, so it matches only an identical one.
    if (Curl().url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return url;
    std::string origin;
    for (const CURLUPart part : {CURLUPART_SCHEME, CURLUPART_HOST, CURLUPART_PORT}) {
        char* text = nullptr;
        // The default port is filled in, so an https address without a port and one with port 443
        // compare equal.
        if (Curl().url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT) == CURLUE_OK) origin.append(text).append(" ");
        // The text was allocated by libcurl and has to go back to its own free function.
        Curl().free(text);
    }
    return origin;
}

}  // namespace

// Owns all that libcurl needs for one hop. A redirect replaces it as a whole, so no option of the
// last hop lingers.
struct HttpTransfer::Connection {
    CURL* easy = Curl().easy_init();
    CURLM* multi = Curl().multi_init();
    curl_slist* headers = nullptr;
    curl_mime* form = nullptr;
    char error[CURL_ERROR_SIZE] = "";  // the library's own words on what failed, which tell more than its code

    // The order matters: the easy handle leaves the multi handle before either is cleaned up, and
    // the headers and the form go last because the easy handle refers to them.
    ~Connection() {
        Curl().multi_remove_handle(multi, easy);
        Curl().easy_cleanup(easy);
        Curl().multi_cleanup(multi);
        Curl().slist_free_all(headers);
        Curl().mime_free(form);
    }

    void SetForm(const std::vector<FormPart>& parts) {
        form = Curl().mime_init(easy);
        for (const FormPart& part : parts) {
            curl_mimepart* const added = Curl().mime_addpart(form);
            Curl().mime_name(added, part.name.c_str());
            // The size is passed along, so the data may hold zero bytes; libcurl takes a copy.
            Curl().mime_data(added, part.data.data(), part.data.size());
            // A file name is what makes a part a file, so it is left unset for a plain field.
            if (!part.fileName.empty()) Curl().mime_filename(added, part.fileName.c_str());
            if (!part.contentType.empty()) Curl().mime_type(added, part.contentType.c_str());
        }
        Curl().easy_setopt(easy, CURLOPT_MIMEPOST, form);
    }
};

HttpTransfer::HttpTransfer(HttpRequest request) : request(std::move(request)) {
    Begin();
}

// Defined here because the unique_ptr can delete a Connection only where that type is complete.
HttpTransfer::~HttpTransfer() = default;

// Starts the first request and each redirected one. Nothing is sent until Poll runs; a failure
// here leaves no connection, so the next Poll returns true.
void HttpTransfer::Begin() {
    if (!IsWebAddress(request.url)) return Fail("The address is neither http nor https");
    try {
        // This has to come before the Connection, whose first act is to call into the library.
        Curl().library.Expect();
    } catch (const SharedLibrary::Missing& missing) {
        return Fail(missing.what());
    }
    // Clears what the hop before has left, or the body of a redirect would stand in front of the
    // final one.
    response = {};
    connection = std::make_unique<Connection>();
    CURL* const easy = connection->easy;

    // A header with nothing after its colon is removed by libcurl. Without this it may send
    // "Expect: 100-continue" with a larger body and wait for the server's go-ahead.
    connection->headers = Curl().slist_append(nullptr, "Expect:");
    for (const auto& [name, value] : request.headers) {
        // A line break would end the header early and turn the rest into a header of its own.
        if (BreaksLine(name) || BreaksLine(value)) return Fail("A request header holds a line break");
        connection->headers = Curl().slist_append(connection->headers, (name + ": " + value).c_str());
    }
    Curl().easy_setopt(easy, CURLOPT_HTTPHEADER, connection->headers);
    Curl().easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, connection->error);
    Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(easy, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
    // Keeps libcurl from using signals for its timeouts, which would concern the whole process.
    Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // cancelling does not wait for a name lookup
    Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Collect);
    // libcurl keeps this pointer while the transfer runs. It holds because an HttpTransfer can be
    // neither copied nor moved.
    Curl().easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
    // Parts win over a body; with neither, libcurl's default GET remains.
    if (!request.parts.empty()) {
        connection->SetForm(request.parts);
    } else if (request.body) {
        Curl().easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(request.body->size()));
        // These bytes are not copied, so `request.body` must stay untouched while the connection
        // lives.
        Curl().easy_setopt(easy, CURLOPT_POSTFIELDS, request.body->data());
    }
    Curl().multi_add_handle(connection->multi, easy);
}

// Does what can be done without waiting and then asks for an outcome. Calling it again after the
// end is harmless and returns true.
bool HttpTransfer::Poll() {
    if (!connection) return true;
    int count = 0;
    Curl().multi_perform(connection->multi, &count);
    const CURLMsg* const outcome = Curl().multi_info_read(connection->multi, &count);
    // No message means that the transfer is still running.
    if (!outcome) return false;

    CURL* const easy = connection->easy;
    long status = 0;
    char* location = nullptr;
    Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // libcurl is not told to follow redirects, so it reports here the address it would have gone
    // to, or null. The text belongs to the easy handle.
    Curl().easy_getinfo(easy, CURLINFO_REDIRECT_URL, &location);
    response.status = int(status);

    if (const CURLcode result = outcome->data.result; result != CURLE_OK) {
        // A std::string is made of the message before Fail runs, so it outlives the connection
        // that holds the error buffer.
        Fail(result == CURLE_WRITE_ERROR ? "The reply is too large"
             : *connection->error        ? connection->error
                                         : Curl().easy_strerror(result));
    } else if (location) {
        // Passed by value, so the address is copied before the handle that owns it is destroyed.
        FollowRedirect(location);
    } else {
        // The -1 asks for the headers of the last response. They are copied before the reset,
        // which frees them.
        for (curl_header* header = nullptr; (header = Curl().easy_nextheader(easy, CURLH_HEADER, -1, header));) {
            response.headers.emplace_back(header->name, header->value);
        }
        connection.reset();
    }
    // After a redirect there is a new connection, so the answer is false unless the redirect
    // itself failed.
    return !connection;
}

Routine HttpTransfer::Finished() {
    while (!Poll()) co_await NextFrame();
}

// Replaces the whole response, so no status or partial body of a broken reply remains beside the
// error.
void HttpTransfer::Fail(std::string error) {
    connection.reset();
    response = {.transportFailed = true, .error = std::move(error)};
}

// Done by hand because the library would hand our own headers and forms, tokens among them, to any host.
void HttpTransfer::FollowRedirect(std::string url) {
    // Eight redirects are followed, and the ninth fails.
    if (++redirects > MAX_REDIRECTS) return Fail("Too many redirects");
    connection.reset();
    // Only 307 and 308 ask for the same request again. After any other, such as a 302 in answer to
    // a POST, the form is dropped and a GET follows.
    if (response.status != 307 && response.status != 308) {
        request.body.reset();
        request.parts.clear();
    }
    // A change of scheme or port counts as another host too. A GET goes on without its headers,
    // which stay gone for later hops, even back to the first host; a form that is still there ends
    // the transfer.
    if (Origin(url) != Origin(request.url)) {
        if (request.body || !request.parts.empty()) return Fail("A redirect would take the form to another host");
        request.headers.clear();
    }
    // Set only now, because the comparison above needs the old address. Begin then checks the
    // scheme of the new one.
    request.url = std::move(url);
    Begin();
}
