/*
 * Runs one download on curl's multi interface, so that the caller drives it by polling and is
 * never held up. The constructor only prepares the request; each poll moves it forward, and curl
 * passes arriving bytes to a callback that appends them to the body. Failures from curl end up as
 * text in the error.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>

#include "engine/maths/maths.h"

namespace engine {
namespace {

constexpr long PATIENCE_SECONDS = 20;
constexpr long MOST_REDIRECTS = 5;
// 256 << 20 is 268,435,456 bytes, or 256 MiB.
constexpr size_t LARGEST_BODY = 256 << 20;

// Curl passes 1 as the second argument, so the third is the byte count. Returning fewer bytes than
// were offered makes curl abort the transfer, which is how an oversized body ends.
size_t receiveBody(char* data, size_t, size_t size, void* into) {
    Bytes& body = *static_cast<Bytes*>(into);
    if (body.size() + size > LARGEST_BODY) return 0;
    body.insert(body.end(), data, data + size);
    return size;
}

}  // namespace

struct HttpDownload::Transfer {
    ~Transfer() {
        // Curl wants the easy handle taken out of the multi handle before either is cleaned up.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
    char problem[CURL_ERROR_SIZE] = {};
};

HttpDownload::HttpDownload(const std::string& url) : m_transfer(std::make_unique<Transfer>()) {
    CURL* easy = m_transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MOST_REDIRECTS);
    // A status of 400 or more counts as a failure; otherwise the server's error page would pass
    // for the content.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, PATIENCE_SECONDS);
    // Under 1 byte a second for 20 seconds ends the request. There is no limit on the total time,
    // so a slow but steady download may go on.
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, PATIENCE_SECONDS);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_transfer->problem);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, receiveBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &m_body);
    curl_multi_add_handle(m_transfer->multi, easy);
}

HttpDownload::~HttpDownload() = default;

bool HttpDownload::poll() {
    int running = 0;
    if (const CURLMcode code = curl_multi_perform(m_transfer->multi, &running); code != CURLM_OK) {
        m_error = curl_multi_strerror(code);
        return true;
    }
    int waiting = 0;
    const CURLMsg* message = curl_multi_info_read(m_transfer->multi, &waiting);
    // The message appears once the transfer is over. Curl's detailed text is preferred, and the
    // general one serves when the buffer is still empty.
    if (message && message->data.result != CURLE_OK)
        m_error = m_transfer->problem[0] ? m_transfer->problem : curl_easy_strerror(message->data.result);
    return running == 0;
}

float HttpDownload::progress() const {
    curl_off_t total = 0;
    curl_easy_getinfo(m_transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    // The length is zero or negative while unknown, and progress then stays at 0 even as bytes
    // arrive.
    return total > 0 ? clamp01(static_cast<float>(m_body.size()) / static_cast<float>(total)) : 0.0f;
}

}  // namespace engine
