// The language of the command line: the help, the version and every message on standard error
// follow the locale by the rule of the window (app/language_choice.h), before any window
// exists. For an English locale an application object without a GUI carries the program's
// English catalogue while the command line is read and run; for any other locale nothing is
// loaded, and the texts are the Japanese ones as they stand in the code.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace vorla::app {

class ShellLanguage {
  public:
    // `argc` and `argv` as main() has them; they must outlive this object.
    ShellLanguage(int& argc, char** argv);
    ~ShellLanguage();
    ShellLanguage(const ShellLanguage&) = delete;
    ShellLanguage& operator=(const ShellLanguage&) = delete;

    // Ends the command line's application object, so that the window's can be made.
    void release();

  private:
    std::unique_ptr<QCoreApplication> application_;
    std::unique_ptr<QTranslator> translator_;
};

// "エラー：標準出力: 書き込めませんでした。": the help or the version could not be written.
QString standardOutputFailure();

} // namespace vorla::app
