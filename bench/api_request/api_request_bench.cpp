// Round trips of `api_request` against the loopback stand-in service, through the dispatcher as a page
// calls it, compared with the same requests made by the curl command line in one process. The service
// runs in a child process, so that each side's own processor time can be measured apart from it.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "support/loopback_bench.h"
#include "support/test_app.h"

namespace {

using hv::bench::Clock;
using hv::bench::cpu_millis;
using hv::bench::median;
using hv::bench::millis;

// Per-request figures of the rounds; their medians are reported.
struct Figures {
  std::vector<double> wall;  // milliseconds per request
  std::vector<double> cpu;   // processor milliseconds per request, of the client side only
  void add(double w, double c, int count) {
    wall.push_back(w / count);
    cpu.push_back(c / count);
  }
};

// Runs curl over `count` URLs in one process, its options given on standard input (so the token is in
// no file and on no command line).
std::pair<double, double> run_curl(const std::string& url, const std::string& token, int count) {
  const double cpu_before = cpu_millis(RUSAGE_CHILDREN);
  const auto start = Clock::now();
  FILE* curl = popen("curl --silent --no-progress-meter --parallel --parallel-max 1 --config -", "w");
  if (!curl) return {0, 0};
  std::fprintf(curl, "header = \"authorization: Bearer %s\"\n", token.c_str());
  for (int i = 0; i < count; ++i) std::fprintf(curl, "url = \"%s\"\noutput = \"/dev/null\"\n", url.c_str());
  pclose(curl);
  return {millis(Clock::now() - start), cpu_millis(RUSAGE_CHILDREN) - cpu_before};
}

}  // namespace

int main(int argc, char** argv) {
  const int count = argc > 1 ? std::stoi(argv[1]) : 1000;
  const hv::bench::ChildService service;
  if (service.port() == 0) return 1;
  const std::string origin = service.origin();

  hv::test::TestApp t;
  if (!t.dispatch("auth_sign_in", {{"server", origin}}).ok) {
    std::fputs("could not sign in\n", stderr);
    return 1;
  }
  const hv::Json args = {{"method", "GET"}, {"path", "/api/v1/echo"}, {"body", nullptr}};
  for (int i = 0; i < 50; ++i) t.dispatch("api_request", args);  // warm up: connection, threads
  std::string token;
  {
    auto locked = t.auth.lock();
    token = locked->token->value;
  }
  const std::string url = origin + "/api/v1/echo";

  // The machine may be busy with other work: every figure is the median of several rounds. curl runs
  // five times as many requests once more with a single one, and the difference is its per-request cost.
  constexpr int rounds = 7;
  const int curl_count = 5 * count;
  Figures ours, client, dispatch, curl;
  const hv::Json refused = {{"method", "GET"}, {"path", "/elsewhere"}, {"body", nullptr}};
  hv::HttpRequest direct;
  direct.url = url;
  direct.headers.push_back({"authorization", "Bearer " + token});
  double curl_start = 1e300;
  for (int round = 0; round < rounds; ++round) {
    const double cpu_before = cpu_millis(RUSAGE_SELF);
    const auto start = Clock::now();
    for (int i = 0; i < count; ++i) {
      if (!t.dispatch("api_request", args).ok) {
        std::fputs("a request failed\n", stderr);
        return 1;
      }
    }
    ours.add(millis(Clock::now() - start), cpu_millis(RUSAGE_SELF) - cpu_before, count);
    const double client_cpu_before = cpu_millis(RUSAGE_SELF);
    const auto client_start = Clock::now();
    for (int i = 0; i < count; ++i) (void)t.http.send(direct);
    client.add(millis(Clock::now() - client_start), cpu_millis(RUSAGE_SELF) - client_cpu_before, count);
    // The dispatcher's own part: a call that its task refuses before any request.
    const double dispatch_cpu_before = cpu_millis(RUSAGE_SELF);
    const auto dispatch_start = Clock::now();
    for (int i = 0; i < count; ++i) (void)t.dispatch("api_request", refused);
    dispatch.add(millis(Clock::now() - dispatch_start), cpu_millis(RUSAGE_SELF) - dispatch_cpu_before, count);
    const auto [wall_one, cpu_one] = run_curl(url, token, 1);
    const auto [wall_all, cpu_all] = run_curl(url, token, curl_count + 1);
    curl.add(wall_all - wall_one, cpu_all - cpu_one, curl_count);
    curl_start = std::min(curl_start, wall_one);
  }

  std::printf(
      "Sequential GETs of a small JSON answer over one kept-alive loopback connection: %d through\n"
      "api_request, %d by the curl command line; medians of %d rounds\n",
      count, curl_count, rounds);
  std::printf("                                       wall time            processor time (client side)\n");
  std::printf("  api_request through the dispatcher   %7.3f ms each        %7.3f ms each\n", median(ours.wall),
              median(ours.cpu));
  std::printf("  the HTTP client alone (no dispatch) %7.3f ms each        %7.3f ms each\n", median(client.wall),
              median(client.cpu));
  std::printf("  dispatch alone (a refused call)      %7.3f ms each        %7.3f ms each\n", median(dispatch.wall),
              median(dispatch.cpu));
  std::printf("  curl command line, one process       %7.3f ms each        %7.3f ms each   (start-up: %.0f ms)\n",
              median(curl.wall), median(curl.cpu), curl_start);
  std::printf("  ratio                                %7.2f                %7.2f          (goal: at most 1.20)\n",
              median(ours.wall) / median(curl.wall), median(ours.cpu) / median(curl.cpu));
  return 0;
}
