// The result form: the step tree, Start and End, and the five panels of read-only boxes that
// show every input and result. It owns the verification record for the life of the program,
// and its Start button runs the step machine.
#pragma once

#include "procedure/headless_run.h"
#include "procedure/step_forms.h"
#include "record/screen.h"
#include "record/verification_record.h"
#include "sheet/sheet_recorder.h"
#include "ui/dialog_units.h"
#include "ui/result_form_growth.h"

#include <QHash>
#include <QScrollArea>

#include <memory>
#include <utility>

class QLineEdit;
class QPushButton;

namespace vorla::ui {

class PaintedItem;
class ResultFormWidget;
class StepTreeWidget;

class CVorlaView : public QScrollArea, public ResultBoxes {
    Q_OBJECT
  public:
    explicit CVorlaView(QWidget* parent = nullptr);
    ~CVorlaView() override;

    VerificationRecord& record() { return record_; }
    // What the runs did, for the calculation sheet; the sheet of the last run is sheet().sheet().
    const SheetRecorder& sheet() const { return sheet_; }
    StepTreeWidget* tree() const { return tree_; }
    QLineEdit* box(vorla::Box box) const { return boxes_.value(toInt(box)); }
    QLineEdit* box(int boxId) const { return boxes_.value(boxId); }
    // The framed label of a box and the panels, which the form paints.
    PaintedItem* boxLabel(vorla::Box box) const { return labels_.value(toInt(box)); }
    PaintedItem* boxLabel(int boxId) const { return labels_.value(boxId); }
    PaintedItem* panel(int index) const;
    QPushButton* startButton() const { return start_; }
    QPushButton* endButton() const { return end_; }
    ResultFormWidget* form() const { return form_; }
    const DialogUnits& units() const { return units_; }
    // How far the columns of the form stand wider for this language's texts, in pixels.
    const FormGrowth& growth() const { return growth_; }

    void setBoxText(vorla::Box box, std::string_view text) override;

    // Refresh of every bound box from the record.
    void refresh();

    // Refresh, fit the frame to the form (shrinking only), build the step tree once.
    void onInitialUpdate();

    // The form's height in dialog units: its panels and a margin below them as above.
    static int contentHeightUnits();
    // The units and font at which the form fits a view of this height: the natural ones when
    // they fit, else scaled down, but never below a font of kMinScaledPoints nor so far that a
    // box is lower than its text; the form then scrolls.
    static std::pair<DialogUnits, QFont> unitsForHeight(int available);
    static constexpr double kMinScaledPoints = 8.0;

    // The view's width at which the form shows whole at the view's present height (below it,
    // the form scrolls sideways).
    int wholeFormWidth() const;

    // Where the step forms and the message boxes come from; by default the program's own,
    // owned by the main window.
    void setStepFormFactory(StepFormFactory* factory) { factory_ = factory; }
    void setMessageService(MessageService* messages) { messages_ = messages; }
    MessageService& messageService();

    // The run of an opened exercise: the evaluation without forms from the record's inputs,
    // as a user who presses Next on every form. The boxes take the texts the run writes and
    // the calculation sheet becomes this run's (an earlier complete run is forgotten); then
    // runEnded(). What the run did, its messages and failure, is returned.
    HeadlessRun replayRun(const GivenFields& given);

  Q_SIGNALS:
    // A run has ended (the step forms are gone): the calculation sheet has changed.
    void runEnded();
    // A step or the refresh wrote a box: the record may have new results (the charts follow).
    void boxesWritten();

  public Q_SLOTS:
    // Start: one whole run of the step machine.
    void onStart();
    // End: asks the main window to close.
    void onEnd();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    // A new language: the texts of the form and its tree, and the layout that fits them.
    void changeEvent(QEvent* event) override;

  private:
    void buildForm();
    void setFormTexts();
    void layoutForm();
    void fitToHeight();
    void fitFrame();
    StepFormFactory& stepFormFactory();

    VerificationRecord record_;
    SheetRecorder sheet_;
    DialogUnits units_;
    DialogUnits naturalUnits_; // at the form font's own size
    FormGrowth growth_;        // for this language's texts at units_
    int fittedHeight_ = -1;    // the view height the layout was made for
    ResultFormWidget* form_ = nullptr;
    StepTreeWidget* tree_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* end_ = nullptr;
    QList<PaintedItem*> panels_;
    QHash<int, QLineEdit*> boxes_;
    QHash<int, PaintedItem*> labels_;
    StepFormFactory* factory_ = nullptr;
    MessageService* messages_ = nullptr;
    std::unique_ptr<StepFormFactory> ownFactory_;
    std::unique_ptr<MessageService> ownMessages_;
    bool running_ = false;
};

} // namespace vorla::ui
