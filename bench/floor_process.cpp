// The floor of a model run: a process that reads its answers from standard
// input and writes a report file of a given size, doing nothing else.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const long size = argc > 1 ? std::atol(argv[1]) : 0;
  std::string answers;
  for (int c; (c = std::getchar()) != EOF;) answers.push_back(static_cast<char>(c));
  std::FILE* f = std::fopen("TOLVAN.OUT", "wb");
  if (!f) return 1;
  std::string line(79, ' ');
  line += "\r\n";
  for (long done = 0; done < size; done += static_cast<long>(line.size()))
    std::fwrite(line.data(), 1, static_cast<size_t>(std::min<long>(81, size - done)), f);
  std::fclose(f);
  return answers.empty() ? 1 : 0;
}
