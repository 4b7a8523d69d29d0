// The command line's catalogue, loaded only for an English locale.
#include "app/shell_language.h"

#include "app/language_choice.h"

#include <clocale>
#include <string>

namespace vorla::app {

ShellLanguage::ShellLanguage(int& argc, char** argv) {
    if (QCoreApplication::instance() || localeLanguage() != Language::English) {
        return;
    }
    // The application object sets the C library's locale from the environment; the evaluator
    // writes and reads its numbers in the one it had, so that one is put back.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    application_ = std::make_unique<QCoreApplication>(argc, argv);
    std::setlocale(LC_ALL, locale.c_str());
    translator_ = std::make_unique<QTranslator>();
    if (translator_->load(QStringLiteral(":/i18n/vorla_en.qm"))) {
        QCoreApplication::installTranslator(translator_.get());
    }
}

ShellLanguage::~ShellLanguage() {
    release();
}

void ShellLanguage::release() {
    if (application_) {
        QCoreApplication::removeTranslator(translator_.get());
    }
    translator_.reset();
    application_.reset();
}

QString standardOutputFailure() {
    return QCoreApplication::translate("CommandLine", "エラー：標準出力: 書き込めませんでした。");
}

} // namespace vorla::app
