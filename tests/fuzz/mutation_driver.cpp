// Runs a fuzz target without libFuzzer (a compiler without it): every seed
// file once, then, for -max_total_time=SECONDS, inputs made from the seeds by
// random small changes (bytes flipped, replaced, inserted, removed, parts of
// two seeds joined). No coverage guides it; it keeps the targets' checks
// running in every build. An input that stops the target is written to
// crash-input in the current folder first.
//   target [-max_total_time=SECONDS] [-runs=N] [-seed=N] FILE_OR_FOLDER...
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

std::vector<uint8_t> current;  // the input being run, for the signal handler

void WriteCurrent(int signal) {
  const int fd = ::open("crash-input", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    size_t done = 0;
    while (done < current.size()) {
      const ssize_t n = ::write(fd, current.data() + done, current.size() - done);
      if (n <= 0) break;
      done += static_cast<size_t>(n);
    }
    ::close(fd);
  }
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void Run(const std::vector<uint8_t>& input) {
  current = input;
  LLVMFuzzerTestOneInput(current.data(), current.size());
}

std::vector<uint8_t> Mutated(
    const std::vector<std::vector<uint8_t>>& seeds, std::mt19937_64& random) {
  std::vector<uint8_t> s = seeds[random() % seeds.size()];
  const int changes = 1 + static_cast<int>(random() % 8);
  for (int k = 0; k < changes; ++k) {
    const size_t at = s.empty() ? 0 : random() % (s.size() + 1);
    switch (random() % 6) {
      case 0:
        if (at < s.size()) s[at] ^= static_cast<uint8_t>(1u << (random() % 8));
        break;
      case 1:
        if (at < s.size()) s[at] = static_cast<uint8_t>(random());
        break;
      case 2:
        s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), static_cast<uint8_t>(random()));
        break;
      case 3:
        if (at < s.size()) {
          const size_t n = std::min<size_t>(1 + random() % 16, s.size() - at);
          s.erase(s.begin() + static_cast<std::ptrdiff_t>(at),
              s.begin() + static_cast<std::ptrdiff_t>(at + n));
        }
        break;
      case 4: {  // a piece of another seed put in
        const std::vector<uint8_t>& other = seeds[random() % seeds.size()];
        if (other.empty()) break;
        const size_t from = random() % other.size();
        const size_t n = std::min<size_t>(1 + random() % 64, other.size() - from);
        s.insert(s.begin() + static_cast<std::ptrdiff_t>(at),
            other.begin() + static_cast<std::ptrdiff_t>(from),
            other.begin() + static_cast<std::ptrdiff_t>(from + n));
        break;
      }
      default: {  // a byte the readers look for
        static const char kSpecial[] = "\r\n\t .-+eEdD0123456789=[]\x81\xfe\xff*";
        if (at < s.size()) s[at] = static_cast<uint8_t>(kSpecial[random() % (sizeof kSpecial - 1)]);
        break;
      }
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = 0;
  long long runs = -1;
  uint64_t seed = std::random_device{}();
  std::vector<std::vector<uint8_t>> seeds;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("-max_total_time=", 0) == 0) seconds = std::atof(arg.c_str() + 16);
    else if (arg.rfind("-runs=", 0) == 0) runs = std::atoll(arg.c_str() + 6);
    else if (arg.rfind("-seed=", 0) == 0) seed = std::strtoull(arg.c_str() + 6, nullptr, 10);
    else if (arg.rfind("-", 0) == 0) std::fprintf(stderr, "ignored: %s\n", arg.c_str());
    else {
      std::vector<std::filesystem::path> files;
      if (std::filesystem::is_directory(arg)) {
        for (const auto& e : std::filesystem::recursive_directory_iterator(arg))
          if (e.is_regular_file()) files.push_back(e.path());
      } else {
        files.push_back(arg);
      }
      for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
    }
  }
  if (seeds.empty()) seeds.emplace_back();
  for (int s : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) std::signal(s, WriteCurrent);

  for (const auto& s : seeds) Run(s);
  long long done = static_cast<long long>(seeds.size());
  std::mt19937_64 random(seed);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while ((runs < 0 ? seconds > 0 && std::chrono::steady_clock::now() < end : done < runs)) {
    Run(Mutated(seeds, random));
    ++done;
  }
  std::fprintf(stderr, "Done %lld runs (seed %llu)\n", done, static_cast<unsigned long long>(seed));
  return 0;
}
