// Runs a Windows program, waits for it to end and writes its exit code, in
// decimal, to a file, before it ends itself.  The checks under Wine start
// the program through it (scripts/wine.py): Wine's server ends a process's
// Unix side with SIGKILL when it outlives the last thread by half a second,
// as a slow teardown on a busy machine does, and that status hides the code
// the program ended with.  The file holds the code the server recorded.
//
// Usage: exit_code_launcher CODE_FILE PROGRAM.exe [ARGUMENT...]
// It ends with 0 once the file is written; on a fault it says why on its
// error output, writes no file and ends with 1.  The program ends with it
// (a job object), so that ending the launcher does not leave it running.

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace {

void Say(const std::wstring& text) {
  const std::wstring line = L"exit_code_launcher: " + text + L"\n";
  const int bytes = WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()),
                                        nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, line.data(), static_cast<int>(line.size()), utf8.data(), bytes,
                      nullptr, nullptr);
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_ERROR_HANDLE), utf8.data(), static_cast<DWORD>(utf8.size()),
            &written, nullptr);
}

int Fail(const std::wstring& what) {
  Say(what + L" (error " + std::to_wstring(GetLastError()) + L")");
  return 1;
}

// One argument as the C runtime's parser reads it back: as it is when it
// holds no blank or quote (cmd.exe reads its own switches so), else in
// quotes, a quote escaped, and the backslashes before a quote or the closing
// quote doubled.
std::wstring Quoted(const std::wstring& argument) {
  if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
    return argument;
  }
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

// The program's standard handles are the launcher's, so that what it writes
// goes where the launcher's would.
void HandOnStandardHandles(STARTUPINFOW& startup) {
  startup.dwFlags |= STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  for (const HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
    if (handle != nullptr && handle != INVALID_HANDLE_VALUE) {
      SetHandleInformation(handle, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT);
    }
  }
}

// A job that ends its processes when its last handle closes: the launcher's,
// when the launcher ends.
HANDLE JobEndingWithTheLauncher() {
  const HANDLE job = CreateJobObjectW(nullptr, nullptr);
  if (job == nullptr) {
    return nullptr;
  }
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
    CloseHandle(job);
    return nullptr;
  }
  return job;
}

bool WriteCode(const wchar_t* path, DWORD code) {
  const HANDLE file =
      CreateFileW(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    return false;
  }
  const std::string text = std::to_string(code) + "\n";
  DWORD written = 0;
  const bool whole = WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written,
                               nullptr) &&
                     written == text.size();
  return CloseHandle(file) && whole;
}

}  // namespace

int main() {
  int count = 0;
  wchar_t** const arguments = CommandLineToArgvW(GetCommandLineW(), &count);
  if (arguments == nullptr || count < 3) {
    Say(L"usage: exit_code_launcher CODE_FILE PROGRAM.exe [ARGUMENT...]");
    return 1;
  }
  std::wstring command_line = Quoted(arguments[2]);
  for (int i = 3; i < count; ++i) {
    command_line += L" " + Quoted(arguments[i]);
  }

  const HANDLE job = JobEndingWithTheLauncher();
  if (job == nullptr) {
    return Fail(L"no job for the program");
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  HandOnStandardHandles(startup);
  PROCESS_INFORMATION program{};
  // Suspended until it is in the job, so that nothing it starts escapes it.
  if (!CreateProcessW(arguments[2], command_line.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED,
                      nullptr, nullptr, &startup, &program)) {
    return Fail(L"cannot start " + std::wstring(arguments[2]));
  }
  if (!AssignProcessToJobObject(job, program.hProcess)) {
    TerminateProcess(program.hProcess, 1);
    return Fail(L"cannot put the program in its job");
  }
  ResumeThread(program.hThread);
  CloseHandle(program.hThread);

  DWORD code = 0;
  if (WaitForSingleObject(program.hProcess, INFINITE) != WAIT_OBJECT_0 ||
      !GetExitCodeProcess(program.hProcess, &code)) {
    return Fail(L"cannot read the program's exit code");
  }
  if (!WriteCode(arguments[1], code)) {
    return Fail(L"cannot write " + std::wstring(arguments[1]));
  }
  return 0;
}
