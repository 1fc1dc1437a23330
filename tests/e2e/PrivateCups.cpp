/*
 * Gives a test program its own CUPS daemon to print to, and reads back what became of each job.
 * Connect points the process's environment and libcups at the socket in the daemon's folder; it
 * has to come first, since job queries go to whatever server libcups is then set to. Jobs are
 * listed over IPP, while their documents, PDF files and raster are looked up directly in the
 * daemon's folder. Halt and Restart go through Run, which hands the same server and folders to the
 * shell command.
 */
#include "PrivateCups.h"

#include <cups/cups.h>
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "PdfKit.h"

namespace PrivateCups {

namespace {

const std::string kScript = KORVANE_CUPS_SCRIPT;

// Each test program has a daemon of its own, so that the programs run side by side: found
// through a link named after the program in the build folder's KORVANE_CUPS_ROOT.
std::string ProgramsDaemon() {
  std::error_code error;
  // The form with an error code does not throw, which matters because this runs before main, where
  // an exception would end the program. A failed read gives an empty path, and so an empty program
  // name.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return std::string(KORVANE_CUPS_ROOT) + "/" + program.filename().string();
}

const std::string kDir = ProgramsDaemon();

std::string Socket() {
  return kDir + "/cups.sock";
}

std::string Home() {
  return kDir + "/home";
}

bool Exists(const std::string& path) {
  struct stat info = {};
  return stat(path.c_str(), &info) == 0;
}

// Takes the first value only. libcups gives null for a value that is not a string, and a
// std::string must not be built from null, so that becomes empty.
std::string Attribute(ipp_attribute_t* attribute) {
  const char* value = ippGetString(attribute, 0, nullptr);
  return value != nullptr ? value : "";
}

const char* StateName(int state) {
  switch (state) {
    case IPP_JSTATE_PENDING:
      return "pending";
    case IPP_JSTATE_HELD:
      return "held";
    case IPP_JSTATE_PROCESSING:
      return "processing";
    case IPP_JSTATE_STOPPED:
      return "stopped";
    case IPP_JSTATE_CANCELED:
      return "canceled";
    case IPP_JSTATE_ABORTED:
      return "aborted";
    case IPP_JSTATE_COMPLETED:
      return "completed";
    default:
      return "unknown";
  }
}

}  // namespace

std::string Folder() {
  return kDir;
}

std::string Connect() {
  // Looked at before the socket, so that a recorded reason wins over the general message below.
  if (Exists(kDir + "/unavailable")) {
    std::ifstream reason(kDir + "/unavailable");
    std::string line;
    std::getline(reason, line);
    return line;
  }
  // Only the presence of the socket's file is checked; no request is sent to the daemon here.
  if (!Exists(Socket())) {
    return "no daemon at " + Socket() + " (ctest starts it through the fixture test " +
           "e2e_cups_start.<program>: " + kScript + " start " + kDir + ")";
  }
  setenv("CUPS_SERVER", Socket().c_str(), 1);
  // Saved options of queue instances (lpoptions) are kept in the home folder, and a root's in
  // the client's configuration folder: both the daemon's own, so that neither this user's nor
  // the system's (/etc/cups/lpoptions) is ever touched.
  setenv("CUPS_SERVERROOT", kDir.c_str(), 1);
  // The result is ignored because the folder may well be there already, from Run or an earlier
  // process.
  mkdir(Home().c_str(), 0700);
  setenv("HOME", Home().c_str(), 1);
  // Nothing of the user's own printer settings: only the daemon's default destination counts.
  unsetenv("PRINTER");
  unsetenv("LPDEST");
  // The variables above serve child processes and whatever reads them later; this sets the server
  // in libcups itself for the calling thread.
  cupsSetServer(Socket().c_str());
  return "";
}

namespace {

// A missing file and an empty first line both give an empty string, which the two callers below
// pass on as "available".
std::string FirstLine(const std::string& file) {
  std::ifstream reason(file);
  std::string line;
  std::getline(reason, line);
  return line;
}

}  // namespace

std::string EverywhereUnavailable() {
  return FirstLine(kDir + "/everywhere-unavailable");
}

std::string AirPrintUnavailable() {
  return FirstLine(kDir + "/airprint-unavailable");
}

// The command goes into the line unquoted, so callers quote their own arguments, as Halt does. The
// assignments in front apply to one simple command: in "a && b" only a would get them. Output goes
// to stderr.
bool Run(const std::string& command) {
  mkdir(Home().c_str(), 0700);
  // lpadmin lives in /usr/sbin, which an ordinary user's PATH leaves out.
  const std::string line = "PATH=\"$PATH:/usr/sbin:/sbin\" CUPS_SERVER=" + ShellQuoted(Socket()) +
                           " CUPS_SERVERROOT=" + ShellQuoted(kDir) +
                           " HOME=" + ShellQuoted(Home()) + " " + command + " >&2";
  return std::system(line.c_str()) == 0;
}

bool Halt() {
  return Run("bash " + ShellQuoted(kScript) + " halt " + ShellQuoted(kDir));
}

bool Restart() {
  const bool started = Run("bash " + ShellQuoted(kScript) + " restart " + ShellQuoted(kDir));
  // libcups keeps its connection; a new daemon needs a new one.
  cupsSetServer(Socket().c_str());
  return started;
}

// Asks for the jobs of the whole server and picks out the later ones here, by id. When no response
// comes the list is empty, just as when there are no such jobs.
std::vector<CupsJob> JobsAfter(int after) {
  static const char* const kWanted[] = {"job-id",
                                        "job-name",
                                        "job-state",
                                        "job-printer-uri",
                                        "copies",
                                        "print-scaling",
                                        "sides",
                                        "media",
                                        "Resolution",
                                        "number-up",
                                        "print-color-mode",
                                        "ColorModel",
                                        "document-format-supplied"};
  ipp_t* request = ippNewRequest(IPP_OP_GET_JOBS);
  // The address names the server and no queue, so jobs from every queue are listed.
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
  // Without "all", the daemon would list only jobs that are not yet completed, and finished ones
  // would be missed.
  ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
  ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 0);
  ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                static_cast<int>(std::size(kWanted)), nullptr, kWanted);
  // cupsDoRequest frees the request itself, so only the response is deleted below.
  ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
  std::vector<CupsJob> jobs;
  if (response == nullptr) {
    return jobs;
  }
  CupsJob job;
  // The job is reset even when its id is too low to keep; otherwise an attribute that the next job
  // leaves out would carry over from this one.
  auto keep = [&] {
    if (job.id > after) {
      jobs.push_back(job);
    }
    job = CupsJob{};
  };
  bool inJob = false;
  for (ipp_attribute_t* attribute = ippFirstAttribute(response); attribute != nullptr;
       attribute = ippNextAttribute(response)) {
    // libcups puts a nameless attribute between groups, which is what separates one job from the
    // next. inJob keeps a separator that follows no job attributes from adding an empty job.
    if (ippGetName(attribute) == nullptr) {
      if (inJob) {
        keep();
      }
      inJob = false;
      continue;
    }
    if (ippGetGroupTag(attribute) != IPP_TAG_JOB) {
      continue;
    }
    inJob = true;
    const std::string name = ippGetName(attribute);
    if (name == "job-id") {
      job.id = ippGetInteger(attribute, 0);
    } else if (name == "job-name") {
      job.title = Attribute(attribute);
    } else if (name == "job-state") {
      job.state = StateName(ippGetInteger(attribute, 0));
    } else if (name == "job-printer-uri") {
      const std::string uri = Attribute(attribute);
      job.queue = uri.substr(uri.find_last_of('/') + 1);
    } else if (name == "copies") {
      job.copies = ippGetInteger(attribute, 0);
    } else if (name == "print-scaling") {
      job.printScaling = Attribute(attribute);
    } else if (name == "sides") {
      job.sides = Attribute(attribute);
    } else if (name == "media") {
      job.media = Attribute(attribute);
    } else if (name == "Resolution") {
      job.resolution = Attribute(attribute);
    } else if (name == "number-up") {
      job.numberUp = ippGetInteger(attribute, 0);
    } else if (name == "print-color-mode") {
      job.colorMode = Attribute(attribute);
    } else if (name == "ColorModel") {
      job.colorModel = Attribute(attribute);
    } else if (name == "document-format-supplied") {
      job.format = Attribute(attribute);
    }
  }
  // No separator need follow the last job, so it is kept here.
  if (inJob) {
    keep();
  }
  ippDelete(response);
  std::sort(jobs.begin(), jobs.end(),
            [](const CupsJob& a, const CupsJob& b) { return a.id < b.id; });
  return jobs;
}

// Gives 0 when there are no jobs, and also when the daemon does not answer.
int LastJobId() {
  int last = 0;
  for (const CupsJob& job : JobsAfter(0)) {
    last = std::max(last, job.id);
  }
  return last;
}

// Held and stopped jobs may still go on, so they do not count as finished, nor does "unknown".
bool Finished(const CupsJob& job) {
  return job.state == "completed" || job.state == "canceled" || job.state == "aborted";
}

// Asks again every 50 ms. An empty list counts as all finished and returns at once, so the jobs
// must have been handed over before the call. When the time is up the jobs come back as they
// stand, so callers still have to check each state.
std::vector<CupsJob> FinishedJobsAfter(int after, std::chrono::seconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    std::vector<CupsJob> jobs = JobsAfter(after);
    const bool all = std::all_of(jobs.begin(), jobs.end(), Finished);
    if (all || std::chrono::steady_clock::now() > end) {
      return jobs;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::string SentDocument(int id) {
  char name[32];
  // Job 42 gives "/spool/d00042-001", the job's first document; longer ids simply take more
  // digits.
  std::snprintf(name, sizeof(name), "/spool/d%05d-001", id);
  return Exists(kDir + name) ? kDir + name : "";
}

std::string DeliveredPdf(int id) {
  // The queue names its files after the job's title and ends them in -job_<id>.pdf; cups-pdf
  // without the queue's own options names them job_<id>-<title>.pdf.
  const std::string suffix = "-job_" + std::to_string(id) + ".pdf";
  const std::string prefix = "job_" + std::to_string(id) + "-";
  const std::string folder = kDir + "/pdf";
  std::string found;
  if (DIR* directory = opendir(folder.c_str())) {
    while (dirent* entry = readdir(directory)) {
      const std::string file = entry->d_name;
      // For job 7 this takes "Title-job_7.pdf" or "job_7-Title.pdf". The hyphen that ends the
      // prefix keeps out "job_71-Title.pdf". If several files match, the one read last wins, and
      // readdir promises no order.
      if ((file.size() > suffix.size() &&
           file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0) ||
          (file.rfind(prefix, 0) == 0 && file.size() > 4 &&
           file.compare(file.size() - 4, 4, ".pdf") == 0)) {
        found = folder + "/" + file;
      }
    }
    closedir(directory);
  }
  return found;
}

std::string RasterFile(const std::string& queue) {
  const bool airPrint = queue == kAirPrintQueue;
  // Matching the start of the name takes in korvane-everywhere-letter too: both queues share one
  // folder, so a document left there by one would be found for the other.
  if (queue.rfind(kEverywhereQueue, 0) == 0 || airPrint) {
    // The printer keeps each document under its own job number: the one there. Beside it, the
    // empty output (.prn) of the command that stands for the printing.
    const std::string folder = kDir + (airPrint ? "/airprint" : "/everywhere");
    // The path returned when the folder is missing or holds no document, so the result is never
    // empty and callers have to look whether a file is there.
    std::string received = folder + "/none";
    if (DIR* listing = opendir(folder.c_str())) {
      while (dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        // The dot test passes over "." and ".." as well as hidden files.
        if (name[0] != '.' && !name.ends_with(".prn")) {
          received = folder + "/" + entry->d_name;
        }
      }
      closedir(listing);
    }
    return received;
  }
  // Built from the name alone, without looking whether the queue has kept anything yet.
  return kDir + "/raster/" + queue;
}

}  // namespace PrivateCups
