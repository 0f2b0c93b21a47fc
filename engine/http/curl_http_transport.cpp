#include "engine/http/curl_http_transport.h"

#include <curl/curl.h>

#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/http/curl_library.h"
#include "engine/http/url.h"

namespace Engine {

struct CurlHttpTransport::Transfer {
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  HttpCompletion done;
  HttpResult result;
  std::string statusLine;
  std::size_t maxAnswerBytes = 0;
  std::uint64_t generation = 0;  // of the settings the handle was made under
  char errorBuffer[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (easy) Curl().easyCleanup(easy);
    if (headerList) Curl().slistFreeAll(headerList);
  }
  // Hands the handle back for the next request: the connection and the options set once stay with it.
  void* ReleaseEasy() {
    CURL* handle = easy;
    easy = nullptr;
    return handle;
  }
};

namespace {

CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] {
    if (Curl().globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
      throw std::runtime_error("curl_global_init failed");
  });
}

// A view of the text without its leading and trailing blanks: a header line costs no copies but the kept
// ones.
std::string_view Trim(std::string_view text) {
  const char* blanks = " \t\r\n";
  auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  auto last = text.find_last_not_of(blanks);
  return text.substr(first, last - first + 1);
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<CurlHttpTransport::Transfer*>(user);
  std::string& body = transfer->result.body;
  // Stops the transfer as soon as the cap is passed: an endless answer must not fill the memory.
  if (size * count > transfer->maxAnswerBytes - body.size()) {
    transfer->result.answerTooLarge = true;
    return 0;
  }
  body.append(data, size * count);
  return size * count;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<CurlHttpTransport::Transfer*>(user);
  std::string_view line = Trim(std::string_view(data, size * count));
  if (line.starts_with("HTTP/")) {
    // A new response begins (after a 100 Continue, say): only the last one's headers count.
    transfer->statusLine.assign(line);
    transfer->result.headers.clear();
  } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
    transfer->result.headers.push_back(
        {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
  }
  return size * count;
}

}  // namespace

CurlHttpTransport::UrlCheck CurlHttpTransport::CheckUrl_(const std::string& url) {
  UrlCheck check;
  ParsedUrl parsed = ParseUrl(url);
  if (parsed.outcome != ParsedUrl::Outcome::Parsed) {
    check.refusal = "Malformed URL: " + url;
    return check;
  }
  check.loopback = IsLoopbackHost(parsed.host);
  if (parsed.scheme == "http") {
    if (!check.loopback) check.refusal = "Plain http is refused for a non-loopback host: " + parsed.host;
  } else if (parsed.scheme != "https") {
    check.refusal = "Unsupported URL scheme: " + parsed.scheme;
  }
  return check;
}

namespace {

bool HasHeader(const std::vector<HttpHeader>& headers, const char* name) {
  for (const auto& header : headers) {
    if (Curl().strequal(header.name.c_str(), name)) return true;
  }
  return false;
}

}  // namespace

CurlHttpTransport::CurlHttpTransport(HttpClientSettings settings) : settings_(settings) {
  InitCurlOnce();
  const CurlLibrary& curl = Curl();
  multi_ = curl.multiInit();
  if (!multi_) throw std::runtime_error("curl_multi_init failed");
}

CurlHttpTransport::~CurlHttpTransport() {
  const CurlLibrary& curl = Curl();
  for (auto& [easy, transfer] : transfers_) curl.multiRemoveHandle(Multi(multi_), transfer->easy);
  transfers_.clear();
  for (void* idle : idle_) curl.easyCleanup(idle);
  curl.multiCleanup(Multi(multi_));
}

void CurlHttpTransport::Post(HttpRequest request, HttpCompletion done) {
  const CurlLibrary& curl = Curl();
  auto known = urlChecks_.find(request.url);
  if (known == urlChecks_.end()) {
    // The game posts to a few dozen addresses: each is parsed once.
    if (urlChecks_.size() >= kUrlChecksKept) urlChecks_.clear();
    known = urlChecks_.emplace(request.url, CheckUrl_(request.url)).first;
  }
  const UrlCheck& check = known->second;
  if (!check.refusal.empty()) {
    HttpResult result;
    result.errorMessage = check.refusal;
    refused_.push_back({std::move(done), std::move(result)});
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->done = std::move(done);
  transfer->maxAnswerBytes = settings_.maxAnswerBytes;
  CURL* easy = TakeEasy_();
  transfer->easy = easy;
  transfer->generation = generation_;
  curl.easySetopt(easy, CURLOPT_URL, request.url.c_str());
  // A proxy from the environment would see loopback traffic, bearer token included.
  curl.easySetopt(easy, CURLOPT_PROXY, check.loopback ? "" : nullptr);
  curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  curl.easySetopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
  for (const auto& header : request.headers) {
    transfer->headerList =
        curl.slistAppend(transfer->headerList, (header.name + ": " + header.value).c_str());
  }
  // Labelled as what it is: a form content type would make the server parse it as form fields.
  if (!HasHeader(request.headers, "Content-Type")) {
    transfer->headerList = curl.slistAppend(transfer->headerList, "Content-Type: application/json");
  }
  // No "Expect: 100-continue" round trip for larger bodies.
  transfer->headerList = curl.slistAppend(transfer->headerList, "Expect:");
  curl.easySetopt(easy, CURLOPT_HTTPHEADER, transfer->headerList);
  curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl.easySetopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl.easySetopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  curl.easySetopt(easy, CURLOPT_HEADERDATA, transfer.get());
  curl.easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
  if (curl.multiAddHandle(Multi(multi_), easy) != CURLM_OK)
    throw std::runtime_error("curl_multi_add_handle failed");
  transfers_.emplace(easy, std::move(transfer));
}

void* CurlHttpTransport::TakeEasy_() {
  const CurlLibrary& curl = Curl();
  if (configuredFor_ != settings_) {
    // Options set once per handle follow the settings: handles made under older ones are not kept.
    for (void* idle : idle_) curl.easyCleanup(idle);
    idle_.clear();
    configuredFor_ = settings_;
    ++generation_;
  }
  if (!idle_.empty()) {
    void* easy = idle_.back();
    idle_.pop_back();
    return easy;
  }
  CURL* easy = curl.easyInit();
  if (!easy) throw std::runtime_error("curl_easy_init failed");
  curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl.easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl.easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easySetopt(easy, CURLOPT_TCP_NODELAY, 1L);
  curl.easySetopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(settings_.connectTimeout.count()));
  curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings_.requestTimeout.count()));
  // Refuses up front an answer whose announced length passes the cap; OnBody catches the rest.
  curl.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings_.maxAnswerBytes));
  curl.easySetopt(easy, CURLOPT_POST, 1L);
  curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
  curl.easySetopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
  return easy;
}

void CurlHttpTransport::Collect_() {
  const CurlLibrary& curl = Curl();
  int running = 0;
  curl.multiPerform(Multi(multi_), &running);
  int left = 0;
  while (CURLMsg* message = curl.multiInfoRead(Multi(multi_), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message does not survive removing its handle: read it first.
    CURL* easy = message->easy_handle;
    const CURLcode code = message->data.result;
    auto it = transfers_.find(easy);
    if (it == transfers_.end()) continue;
    std::unique_ptr<Transfer> transfer = std::move(it->second);
    transfers_.erase(it);
    curl.multiRemoveHandle(Multi(multi_), easy);
    HttpResult& result = transfer->result;
    long status = 0;
    curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    result.statusCode = static_cast<int>(status);
    result.responseArrived = status != 0;
    if (code == CURLE_FILESIZE_EXCEEDED || result.answerTooLarge) {
      result.succeeded = false;
      result.answerTooLarge = true;
      result.body.clear();
      result.errorMessage =
          "The answer passed the limit of " + std::to_string(transfer->maxAnswerBytes) + " bytes";
    } else if (code != CURLE_OK) {
      result.succeeded = false;
      result.errorMessage = transfer->errorBuffer[0] ? transfer->errorBuffer : curl.easyStrerror(code);
    } else if (status < 200 || status >= 300) {
      result.succeeded = false;
      result.errorMessage =
          transfer->statusLine.empty() ? "HTTP " + std::to_string(status) : transfer->statusLine;
    } else {
      result.succeeded = true;
    }
    if (transfer->generation == generation_ && idle_.size() < kIdleHandlesKept)
      idle_.push_back(transfer->ReleaseEasy());
    finished_.push_back({std::move(transfer->done), std::move(result)});
  }
}

void CurlHttpTransport::Poll() {
  // Collect first, deliver after: a request posted by a completion finishes in a later Poll at the earliest.
  while (!refused_.empty()) {
    finished_.push_back(std::move(refused_.front()));
    refused_.pop_front();
  }
  if (!transfers_.empty()) Collect_();
  std::size_t count = finished_.size();
  for (std::size_t i = 0; i < count && !finished_.empty(); ++i) {
    Finished item = std::move(finished_.front());
    finished_.pop_front();
    if (item.done) item.done(item.result);
  }
}

std::size_t CurlHttpTransport::OpenCount() const {
  return transfers_.size() + refused_.size() + finished_.size();
}

void CurlHttpTransport::Wait(std::chrono::milliseconds atMost) {
  const CurlLibrary& curl = Curl();
  if (transfers_.empty() || !refused_.empty() || !finished_.empty()) return;
  curl.multiPoll(Multi(multi_), nullptr, 0, static_cast<int>(atMost.count()), nullptr);
}

void CurlHttpTransport::WaitAndPoll(std::chrono::milliseconds atMost) {
  Wait(atMost);
  Poll();
}

}  // namespace Engine
