// Times the import and the export of every document in a folder, beside the floor: what no converter can
// avoid. That is to inflate the source, parse its XML once with empty handlers, and deflate the result's
// parts.

#include <benchmark/benchmark.h>
#include <expat.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "core/global_block.h"
#include "core/text.h"
#include "package/zip_package.h"
#include "package/zip_writer.h"
#include "qvdocx/qvdocx.h"

namespace {

using nq::Bytes;
using nq::CGlobalBlock;
using Parts = std::map<std::string, Bytes>;

constexpr uint32_t kOptions = QV_OPTION_HYPERLINK_FIELDS | QV_OPTION_FIELDS | QV_OPTION_BOOKMARK_RANGES;

// The result code is dropped. A failed import leaves the slot at 0, so the failure shows as a
// block without a handle.
CGlobalBlock Import(const CGlobalBlock& package) {
  QV_Parameters parameters{.version = QV_INTERFACE_VERSION, .options = kOptions};
  uint64_t slot = 0;
  // The slot goes in as 0 although a host names its interface version there: the version in the
  // parameters replaces it.
  QV_Import(package.Handle(), QV_NO_FILE, nullptr, &slot, &parameters, 0);
  return CGlobalBlock(reinterpret_cast<QV_Block>(slot));
}

// A failure leaves the handle null, here too. A document that did not import is therefore noticed
// at the package, where TimeRoundTrip makes its one check for both steps.
CGlobalBlock Export(const CGlobalBlock& document) {
  QV_Block package = nullptr;
  QV_Export(document.Handle(), QV_NO_FILE, &package, nullptr, nullptr);
  return CGlobalBlock(package);
}

Parts Inflate(const CGlobalBlock& package) {
  const nq::LockedBlock bytes(package.Handle());
  // value() throws when the bytes are no archive. TimeRoundTrip comes here only after the source
  // has been imported and exported with success.
  const nq::ZipPackage archive = nq::ZipPackage::Open(bytes.View()).value();
  Parts parts;
  for (const auto& [name, part] : archive.Entries()) parts.emplace(name, part.GetData());
  return parts;
}

// Expat hands out tags and text just where a handler is set, so the empty ones bring the cost of
// those calls into the floor.
void ParseWithEmptyHandlers(const Bytes& xml) {
  XML_Parser parser = XML_ParserCreate(nullptr);
  XML_SetElementHandler(
      parser, [](void*, const char*, const char**) {}, [](void*, const char*) {});
  XML_SetCharacterDataHandler(parser, [](void*, const char*, int) {});
  XML_Parse(parser, nq::AsChars(xml).data(), static_cast<int>(xml.size()), true);
  XML_ParserFree(parser);
}

// The source is inflated anew on each call, pictures and all, but only its XML is parsed. The
// parts to pack come ready from an earlier export, so making them costs the floor nothing.
void DoFloor(const CGlobalBlock& source, const Parts& result) {
  for (const auto& [name, content] : Inflate(source)) {
    if (name.ends_with(".xml") || name.ends_with(".rels")) ParseWithEmptyHandlers(content);
  }
  nq::ZipWriter archive;
  for (const auto& [name, content] : result) archive.AddPart(nq::FromUtf8(name), content);
}

template <class Work>
double Milliseconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Resident kilobytes of this process now.
long ResidentKilobytes() {
  // The first two numbers of statm count pages, not bytes: all that is mapped, then what is
  // resident. With pages of 4096 bytes, 2500 resident pages give 10000 KB.
  long pages = 0;
  long resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

/// What `work` adds to the peak memory, in MB. It runs once in a child process, which starts with what this
/// one holds.
template <class Work>
double PeakMegabytes(Work work) {
  // Memory that earlier rounds freed would otherwise be taken again without showing.
  malloc_trim(0);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return 0;
  // The peak that getrusage reports never comes down again, so each measurement needs a process of
  // its own.
  const pid_t child = fork();
  if (child == 0) {
    const long before = ResidentKilobytes();
    work();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Both figures are in kilobytes: a peak of 60000 after a start at 10000 gives 50000 * 1024 /
    // 1e6 = 51.2 MB.
    const double added = static_cast<double>(usage.ru_maxrss - before) * 1024 / 1e6;
    // _exit skips the exit handlers and the buffered output that the child has copied from its
    // parent, which would otherwise run and appear twice.
    _exit(write(pipeEnds[1], &added, sizeof added) == sizeof added ? 0 : 1);
  }
  // With this end still open here, the read below would wait forever for a child that died before
  // it wrote. Closed, it gives end of file, and the result is 0.
  close(pipeEnds[1]);
  double added = 0;
  if (child < 0 || read(pipeEnds[0], &added, sizeof added) != sizeof added) added = 0;
  close(pipeEnds[0]);
  int status = 0;
  if (child > 0) waitpid(child, &status, 0);
  return added;
}

/// The three take turns, so that whatever else the machine does slows them alike; each reports its best.
void TimeRoundTrip(benchmark::State& state, const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  const CGlobalBlock source(Bytes(std::istreambuf_iterator<char>(file), {}));
  CGlobalBlock document = Import(source);
  const CGlobalBlock package = Export(document);
  if (!package) return state.SkipWithError("does not convert");
  const Parts result = Inflate(package);

  double importTime = 1e9;
  double exportTime = 1e9;
  double floorTime = 1e9;
  for ([[maybe_unused]] const auto round : state) {
    importTime = std::min(importTime, Milliseconds([&] { document = Import(source); }));
    exportTime = std::min(exportTime, Milliseconds([&] { Export(document); }));
    floorTime = std::min(floorTime, Milliseconds([&] { DoFloor(source, result); }));
    // The library wants seconds, and gets the best times so far instead of this round's. After
    // imports of 30 and 28 ms and exports of 20 and 25 ms, the second round reports 28 + 20 = 48
    // ms, as 0.048.
    state.SetIterationTime((importTime + exportTime) / 1000);
  }
  // The peaks are taken after the loop, so that forking does not disturb the times.
  state.counters = {{"import_ms", importTime},
                    {"export_ms", exportTime},
                    {"floor_ms", floorTime},
                    {"times_floor", (importTime + exportTime) / floorTime},
                    {"import_peak_mb", PeakMegabytes([&] { Import(source); })},
                    {"export_peak_mb", PeakMegabytes([&] { Export(document); })}};
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Initialize has removed the flags that it knows, so just the folder may be left.
  if (argc != 2) {
    std::fputs("usage: qvbench FOLDER [--benchmark_filter=NAME]\n", stderr);
    return 1;
  }
  // A directory is listed in no particular order; the set sorts it, so that reports of two runs
  // line up.
  const std::set<std::filesystem::path> paths(std::filesystem::directory_iterator(argv[1]), {});
  for (const std::filesystem::path& path : paths) {
    if (path.extension() != ".docx") continue;
    benchmark::RegisterBenchmark(path.stem().c_str(), TimeRoundTrip, path)
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::RunSpecifiedBenchmarks();
}
