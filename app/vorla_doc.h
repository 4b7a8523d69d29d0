// The document: it holds nothing but its file name and title. Every input and result lives in
// the result form's record, so a document file is always written with 0 bytes and its content
// is never read. New and Open reuse the one document; its modified flag is never set, so no
// save question is ever asked.
#pragma once

#include <QObject>
#include <QString>

namespace vorla::app {

class CVorlaDoc : public QObject {
    Q_OBJECT
  public:
    explicit CVorlaDoc(QObject* parent = nullptr);

    // The full path, empty for an untitled document.
    QString pathName() const { return pathName_; }
    // The file name, or "無題" for an untitled document.
    QString title() const;

    // A new, untitled document.
    void onNewDocument();
    // Opens the file for reading and reads none of its content. On failure the document keeps
    // its name and `error` says why, for the message box.
    bool onOpenDocument(const QString& path, QString* error);
    // Creates the file anew with 0 bytes and takes its name. On failure the document keeps its
    // previous name.
    bool onSaveDocument(const QString& path, QString* error);

  Q_SIGNALS:
    void titleChanged(const QString& title);

  private:
    void setPathName(const QString& path);

    QString pathName_;
};

} // namespace vorla::app
