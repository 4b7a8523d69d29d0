// The main window as a person meets it: its title, the menus with their items, order and
// keys, the disabled edit commands, the tool bar, the View toggles, the status bar prompts and
// key-state panes, and the version box.
#include "app/about_dlg.h"
#include "app/commands.h"
#include "app/help_window.h"
#include "app/key_state_panes.h"
#include "procedure/box_table.h"
#include "shell_test_support.h"
#include "ui/result_form_widget.h"
#include "ui/step_tree_widget.h"
#include "widget_test_support.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QWhatsThis>
#include <QtTest>

using namespace vorla;
using testing::ModalScript;
using testing::Shell;

namespace {

// The visible items of a menu: text, keys (portable text joined by "; "), enabled, checked.
QStringList itemsOf(QMenu* menu) {
    // A line reads, for example, "切り取り(&T)|Ctrl+X; Shift+Del|off": an item without keys leaves the
    // middle field empty, and a fourth field appears for checkable items alone, so a wrong
    // checkable flag shows up as a different string.
    QStringList items;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator() || !a->isVisible()) {
            continue;
        }
        QStringList keys;
        for (const QKeySequence& k : a->shortcuts()) {
            keys << k.toString(QKeySequence::PortableText);
        }
        // The four texts go into one arg() call, which fills the places in a single pass; chained
        // calls would look for places again in a menu text that holds a percent sign and a digit.
        items << QStringLiteral("%1|%2|%3%4")
                     .arg(a->text(), keys.join(QStringLiteral("; ")),
                          a->isEnabled() ? QStringLiteral("on") : QStringLiteral("off"),
                          a->isCheckable() ? (a->isChecked() ? QStringLiteral("|checked")
                                                             : QStringLiteral("|unchecked"))
                                           : QString());
    }
    return items;
}

// The button the bar made for an action. It is null for an action that is not on the bar and for a
// separator, whose widget is no tool button, so a caller that uses the result at once must pass an
// action with a button.
QToolButton* buttonOf(QToolBar* bar, QAction* action) {
    return qobject_cast<QToolButton*>(bar->widgetForAction(action));
}

} // namespace

// The tests build a fresh Shell of their own, so hidden bars, typed text or open windows in one
// row do not reach the next. What a row could still leave behind, a window on the screen, is
// caught by cleanup().
class MainFrameTest : public QObject {
    Q_OBJECT

    testing::SettingsSandbox settings_;

  private Q_SLOTS:
    void titleOfTheUntitledDocument() {
        Shell shell;
        QCOMPARE(shell.frame.windowTitle(), QStringLiteral("Vorla - 無題"));
    }

    // The number is the menu's place in the menu bar from the left, and the items are lines in the
    // form itemsOf() makes. Order counts: an item moved within its menu fails the row just as a
    // missing one does.
    void menus_data() {
        QTest::addColumn<int>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("file") << 0 << "ﾌｧｲﾙ(&F)"
                              << QStringList{
                                     "新規作成(&N)|Ctrl+N|on",   "開く(&O)...|Ctrl+O|on",
                                     "上書き保存(&S)|Ctrl+S|on", "名前を付けて保存(&A)...||on",
                                     "演習データを開く…||on",    "演習データを保存…||on",
                                     "印刷(&P)...|Ctrl+P|on",    "印刷ﾌﾟﾚﾋﾞｭｰ(&V)||on",
                                     "ﾌﾟﾘﾝﾀの設定(&R)...||on",   "表題欄…||on",
                                     "PDF に出力…||on",          "CSV に出力…||on",
                                     "最近使ったﾌｧｲﾙ||off",      "ｱﾌﾟﾘｹｰｼｮﾝの終了(&X)||on"};
        // Both keys of a command stand in the order the action holds them. Portable text keeps the
        // names Ins and Del the same whatever the locale of the machine.
        QTest::newRow("edit") << 1 << "編集(&E)"
                              << QStringList{"元に戻す(&U)|Ctrl+Z; Alt+Backspace|off",
                                             "切り取り(&T)|Ctrl+X; Shift+Del|off",
                                             "ｺﾋﾟｰ(&C)|Ctrl+C; Ctrl+Ins|off",
                                             "貼り付け(&P)|Ctrl+V; Shift+Ins|off"};
        QTest::newRow("view") << 2 << "表示(&V)"
                              << QStringList{"ﾂｰﾙ ﾊﾞｰ(&T)||on|checked", "ｽﾃｰﾀｽ ﾊﾞｰ(&S)||on|checked",
                                             "計算書|Ctrl+K|on",        "グラフ(&G)||on|unchecked",
                                             "信頼性解析…||on",         "表示言語 / Language||on"};
        QTest::newRow("help") << 3 << "ﾍﾙﾌﾟ(&H)"
                              << QStringList{"ﾄﾋﾟｯｸの検索(&H)||on",
                                             "Vorla のﾊﾞｰｼﾞｮﾝ情報(&A)...||on"};
    }

    void menus() {
        QFETCH(int, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, items);
        Shell shell;
        // Qt sets the check mark of a tool bar's own toggle when the bar is shown or hidden, so
        // the window has to be up before the View menu can read "checked".
        QVERIFY(testing::shown(shell.frame));
        const QList<QAction*> menus = shell.frame.menuBar()->actions();
        // A failed QCOMPARE returns from the test, so the list is not indexed below unless it has
        // its four menus.
        QCOMPARE(menus.size(), 4);
        QCOMPARE(menus[menu]->text(), title);
        QCOMPARE(itemsOf(menus[menu]->menu()), items);
    }

    // The prompt is compared with the action's status tip, the text the status bar shows, and the
    // tip with its tool tip. Rows are named by command id, so a failure names the command.
    void promptsAndToolTips_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("tip");
        const struct {
            int id;
            const char* prompt;
            const char* tip;
        } rows[] = {
            {57600, "新規にﾌｧｲﾙを作成", "新規ﾌｧｲﾙ"},
            {57601, "既存のﾌｧｲﾙを開く", "開く"},
            {57603, "作業中のﾌｧｲﾙを上書きして保存", "保存"},
            {57604, "作業中のﾌｧｲﾙを新しい名前で保存", "名前をつけて保存"},
            {57606, "ﾌﾟﾘﾝﾀ/印刷ｵﾌﾟｼｮﾝの変更", "印刷設定"},
            {57607, "作業中のﾌｧｲﾙを印刷", "印刷"},
            {57609, "印刷ｲﾒｰｼﾞを表示", "印刷ﾌﾟﾚﾋﾞｭｰ"},
            {57634, "選択範囲をｺﾋﾟｰしてｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存", "ｺﾋﾟｰ"},
            {57635, "選択範囲を切り取ってｸﾘｯﾌﾟﾎﾞｰﾄﾞに保存", "切り取り"},
            {57637, "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け", "貼り付け"},
            {57643, "直前に行った動作を元に戻す", "元に戻す"},
            {57664, "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示", "ﾊﾞｰｼﾞｮﾝ情報"},
            {57665, "ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示", "終了"},
            {57667, "ﾍﾙﾌﾟ ﾄﾋﾟｯｸの一覧", "ﾍﾙﾌﾟ ﾄﾋﾟｯｸ"},
            {57669, "ｸﾘｯｸされたﾎﾞﾀﾝ、ﾒﾆｭｰまたはｳｨﾝﾄﾞｳのﾍﾙﾌﾟを表示", "ﾍﾙﾌﾟ"},
            {57670, "現在のﾀｽｸまたはｺﾏﾝﾄﾞのﾍﾙﾌﾟを表示", "ﾍﾙﾌﾟ"},
            {57680, "次のｳｨﾝﾄﾞｳに切り替える", "次のﾍﾟｲﾝ"},
            {57681, "前のｳｨﾝﾄﾞｳに切り替える", "前のﾍﾟｲﾝ"},
            {59392, "ﾂｰﾙ ﾊﾞｰの 表示/非表示", "ﾂｰﾙ ﾊﾞｰの表示切り替え"},
            {59393, "ｽﾃｰﾀｽ ﾊﾞｰの 表示/非表示", "ｽﾃｰﾀｽ ﾊﾞｰの表示切り替え"},
            {32801, "最後の照査の計算書を表示", "計算書"},
            {32802, "計算書を PDF ﾌｧｲﾙに出力", "PDF に出力"},
            {32803, "結果の欄と計算書を CSV ﾌｧｲﾙに出力", "CSV に出力"},
        };
        // The table holds plain UTF-8 bytes, so they are converted explicitly; addRow() formats
        // the row's name as printf does.
        for (const auto& r : rows) {
            QTest::addRow("%d", r.id)
                << r.id << QString::fromUtf8(r.prompt) << QString::fromUtf8(r.tip);
        }
        // Ids 57616 to 57619 share one prompt. Their empty tip tells the test to leave the tool
        // tip alone.
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("recent %d", i)
                << 57616 + i << QStringLiteral("指定のﾌｧｲﾙを開く") << QString();
        }
    }

    void promptsAndToolTips() {
        QFETCH(int, command);
        QFETCH(QString, prompt);
        QFETCH(QString, tip);
        Shell shell;
        QAction* action = shell.frame.action(command);
        QVERIFY(action);
        QCOMPARE(action->statusTip(), prompt);
        // An action with no tool tip set answers with one made from its own text, so comparing
        // with an empty string would fail for the rows that give no tip.
        if (!tip.isEmpty()) {
            QCOMPARE(action->toolTip(), tip);
        }
    }

    void toolBarButtons() {
        Shell shell;
        QToolBar* bar = shell.frame.toolBar();
        QCOMPARE(shell.frame.toolBarArea(bar), Qt::TopToolBarArea);
        QCOMPARE(bar->allowedAreas(), Qt::AllToolBarAreas);
        QVERIFY(bar->isMovable());
        // The order of the buttons from the start of the bar, separators left out.
        const QList<int> expected{57600, 57601, 57603, 57635, 57634, 57637,
                                  57607, 32801, 32800, 57664, 57669};
        QList<int> shown;
        for (QAction* a : bar->actions()) {
            if (a->isSeparator()) {
                continue;
            }
            // The bar hands out actions while the expectation is in ids, so an action is turned
            // back into its id by comparing pointers. A button that is missing or out of place
            // changes the resulting list.
            for (int candidate : expected) {
                if (shell.frame.action(candidate) == a) {
                    shown << candidate;
                }
            }
            // An icon that is not null may still have nothing to draw, so a pixmap is asked for as
            // well, at 16 by 16 pixels.
            QVERIFY2(!a->icon().isNull(), qPrintable(a->text()));
            QVERIFY(!a->icon().pixmap(16, 16).isNull());
        }
        QCOMPARE(shown, expected);
        // Cut, copy and paste: their buttons must be greyed out along with the menu items that
        // menus_data() lists as off.
        for (int disabled : {57635, 57634, 57637}) {
            QVERIFY(!buttonOf(bar, shell.frame.action(disabled))->isEnabled());
        }
        QCOMPARE(buttonOf(bar, shell.frame.action(57669))->toolTip(), QStringLiteral("ﾍﾙﾌﾟ"));
    }

    // Ctrl+C and the other edit keys do nothing anywhere in the main window, also in a box
    // whose text is selected.
    void disabledEditKeysDoNothing_data() {
        // The same eight keys that menus_data() expects on the four edit commands, two for each. A
        // key given to one of those commands belongs in both places.
        QTest::addColumn<QKeySequence>("keys");
        for (const char* k : {"Ctrl+C", "Ctrl+Ins", "Ctrl+X", "Shift+Del", "Ctrl+V", "Shift+Ins",
                              "Ctrl+Z", "Alt+Backspace"}) {
            QTest::newRow(k) << QKeySequence::fromString(QString::fromLatin1(k),
                                                         QKeySequence::PortableText);
        }
    }

    void disabledEditKeysDoNothing() {
        QFETCH(QKeySequence, keys);
        Shell shell;
        QVERIFY(testing::shown(shell.frame));
        QLineEdit* box = shell.frame.view()->box(Box::GammaCb); // shows 1.15
        // The box has the focus and a full selection, the state in which a line edit would by
        // itself act on copy, cut and paste.
        box->setFocus();
        box->selectAll();
        // The text differs from the box's, so a key that works leaves a trace: copy or cut would
        // put 1.15 on the clipboard, cut would empty the box, and paste would write "before" into
        // it.
        QApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keySequence(box, keys);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        QCOMPARE(box->text(), QStringLiteral("1.15"));
        QCOMPARE(shell.frame.windowTitle(), QStringLiteral("Vorla - 無題"));
    }

    void keysOfTheCommands_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<int>("command");
        QTest::newRow("new") << QKeySequence(QStringLiteral("Ctrl+N")) << 57600;
        QTest::newRow("open") << QKeySequence(QStringLiteral("Ctrl+O")) << 57601;
        QTest::newRow("save") << QKeySequence(QStringLiteral("Ctrl+S")) << 57603;
        QTest::newRow("print") << QKeySequence(QStringLiteral("Ctrl+P")) << 57607;
        QTest::newRow("help") << QKeySequence(QStringLiteral("F1")) << 57670;
        QTest::newRow("context help") << QKeySequence(QStringLiteral("Shift+F1")) << 57669;
    }

    void keysOfTheCommands() {
        QFETCH(QKeySequence, keys);
        QFETCH(int, command);
        Shell shell;
        QVERIFY(testing::shown(shell.frame));
        // Window shortcuts fire in the active window, and the test platform may not have activated
        // this one. The focus then goes to the tree, so that no text box takes the keys first.
        QApplication::setActiveWindow(&shell.frame);
        shell.frame.view()->tree()->setFocus();
        QSignalSpy triggered(shell.frame.action(command), &QAction::triggered);
        // This must exist before the keys are sent: a modal dialog runs its own event loop inside
        // the key call, which would not return until something closed the dialog.
        ModalScript script; // the file and print dialogs are cancelled
        QTest::keySequence(&shell.frame, keys);
        QCOMPARE(triggered.count(), 1);
        // Shift+F1 starts the context help mode, which belongs to the whole application and would
        // outlast this Shell, catching the clicks of later tests.
        if (QWhatsThis::inWhatsThisMode()) {
            QWhatsThis::leaveWhatsThisMode();
        }
        // F1 opens the help window; it is closed here so that it does not stay on the screen when
        // cleanup() counts the visible windows.
        if (shell.frame.helpWindow()) {
            shell.frame.helpWindow()->close();
        }
    }

    // The View menu's items of the tool bar and the status bar show and hide it; the tool bar's
    // item is the bar's own toggle, so it follows the bar however the bar is hidden.
    void viewItemsFollowTheBars_data() {
        // The second column says whether the item must also follow a bar hidden by other means.
        // That is asked of the tool bar, whose item is its own toggle, and not of the status bar.
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("hiddenOtherwise");
        QTest::newRow("tool bar") << 59392 << true;
        QTest::newRow("status bar") << 59393 << false;
    }

    void viewItemsFollowTheBars() {
        QFETCH(int, item);
        QFETCH(bool, hiddenOtherwise);
        Shell shell;
        QVERIFY(testing::shown(shell.frame));
        QAction* action = shell.frame.action(item);
        // The two bars are different classes, so the casts give both branches of the choice the
        // common type QWidget.
        QWidget* bar = item == 59392 ? static_cast<QWidget*>(shell.frame.toolBar())
                                     : static_cast<QWidget*>(shell.frame.statusBar());

        // The item starts checked, so the first trigger hides the bar and the second brings it
        // back. isHidden() asks about the bar itself, whereas isVisible() also needs the window to
        // be up.
        action->trigger();
        QVERIFY(bar->isHidden());
        QVERIFY(!action->isChecked());
        action->trigger();
        QVERIFY(bar->isVisible());
        QVERIFY(action->isChecked());
        if (hiddenOtherwise) {
            // Hidden directly, without the menu item, as happens when something other than the
            // View menu closes the bar; the check mark must still go.
            bar->hide();
            QVERIFY(!action->isChecked());
        }
    }

    void statusBarPrompts() {
        Shell shell;
        shell.frame.resize(1000, 700);
        QVERIFY(testing::shown(shell.frame));
        QStatusBar* bar = shell.frame.statusBar();
        // Idle: the F1 text.
        QCOMPARE(bar->currentMessage(), QString());
        // The idle text is a label of its own and not a message of the bar, so currentMessage() is
        // empty while the label shows.
        QCOMPARE(shell.frame.idlePane()->text(),
                 QStringLiteral("ﾍﾙﾌﾟを表示するには [F1] を押してください。"));
        QVERIFY(shell.frame.idlePane()->isVisible());

        // The pointer on a tool button: its prompt; away again: idle.
        QToolButton* open = buttonOf(shell.frame.toolBar(), shell.frame.action(57601));
        // Hover reaches the button through the event loop, so the prompt is waited for and not
        // compared at once. The move to the tree afterwards takes the pointer off the button and
        // clears it.
        QTest::mouseMove(open);
        QTRY_COMPARE(bar->currentMessage(), QStringLiteral("既存のﾌｧｲﾙを開く"));
        QTest::mouseMove(shell.frame.view()->tree());
        QTRY_COMPARE(bar->currentMessage(), QString());

        // Context help mode: its own text, kept while the pointer moves over buttons.
        shell.frame.action(57669)->trigger();
        QVERIFY(QWhatsThis::inWhatsThisMode());
        QCOMPARE(bar->currentMessage(), QStringLiteral("ﾍﾙﾌﾟを使用するｵﾌﾞｼﾞｪｸﾄを選択"));
        // The same button that set its prompt above must not replace the mode's text now.
        QTest::mouseMove(open);
        QCOMPARE(bar->currentMessage(), QStringLiteral("ﾍﾙﾌﾟを使用するｵﾌﾞｼﾞｪｸﾄを選択"));
        // The mode is left before the test ends because it is shared by the application, and
        // leaving it must also take its text off the bar.
        QWhatsThis::leaveWhatsThisMode();
        QCOMPARE(bar->currentMessage(), QString());
    }

    void keyStatePanes() {
        Shell shell;
        QList<QLabel*> panes;
        for (QLabel* label : shell.frame.statusBar()->findChildren<QLabel*>()) {
            // The idle text is a label in the status bar too, so it is left out and the lock-key
            // panes remain.
            if (label != shell.frame.idlePane()) {
                panes << label;
            }
        }
        // findChildren() gives no order on the screen, so the panes are sorted by their left edge.
        // The edges are mapped to the window because labels may sit in different parents, where
        // their own x could not be compared.
        std::sort(panes.begin(), panes.end(), [](QLabel* a, QLabel* b) {
            return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
        });
        QStringList texts;
        for (QLabel* label : panes) {
            texts << label->text();
        }
        QCOMPARE(texts, (QStringList{"ｶﾅ", "CAP", "NUM", "SCRL"}));
        // The offscreen desktop reports no lock state: every pane stays dimmed.
        for (app::LockKey key :
             {app::LockKey::Kana, app::LockKey::Caps, app::LockKey::Num, app::LockKey::Scroll}) {
            // An empty optional means the state is unknown, which is not the same as a lock that
            // is off; the pane is disabled in that case, and that is what dims it.
            QVERIFY(!app::KeyStatePanes::lockState(key).has_value());
            QVERIFY(!shell.frame.keyStatePanes()->pane(key)->isEnabled());
        }
    }

    void startsWithTheFocusOnTheStepTree() {
        Shell shell;
        shell.frame.show();
        // No widget has the application's focus until a window is active, so the activation is
        // awaited before the focus is asked for.
        QVERIFY(QTest::qWaitForWindowActive(&shell.frame));
        QTRY_COMPARE(QApplication::focusWidget(), shell.frame.view()->tree());
        // The area that scrolls the form is no stop of its own.
        QCOMPARE(shell.frame.view()->focusPolicy(), Qt::NoFocus);
        shell.frame.close();
    }

    void narrowWindowKeepsTheStatusPanesApart() {
        Shell shell;
        QVERIFY(testing::shown(shell.frame));
        shell.frame.resize(120, 400); // narrower than the window can be
        // The window stops at its own minimum width, which depends on fonts and contents, so the
        // test waits for any width below 400 and not for the 120 it asked for.
        QTRY_VERIFY(shell.frame.width() < 400);
        // The prompt is hidden while the bar shows a message (the mouse may rest on a button).
        QList<QLabel*> panes;
        if (shell.frame.idlePane()->isVisible()) {
            panes << shell.frame.idlePane();
        }
        for (app::LockKey key :
             {app::LockKey::Kana, app::LockKey::Caps, app::LockKey::Num, app::LockKey::Scroll}) {
            panes << shell.frame.keyStatePanes()->pane(key);
        }
        // The panes that overlap, or lie outside the window, or are cut: none, once the
        // status bar is laid out at the new width.
        const auto faults = [&] {
            QStringList found;
            QList<QRect> rects;
            for (QLabel* pane : panes) {
                // Positions are mapped to the frame, so panes with different parents can be
                // compared. The list runs parallel to panes: rects[i] belongs to panes[i].
                rects << QRect(pane->mapTo(&shell.frame, QPoint()), pane->size());
                if (!shell.frame.rect().contains(rects.last())) {
                    found << pane->text() + QStringLiteral(" outside");
                }
            }
            for (int i = 0; i < panes.size(); ++i) {
                // The prompt is a long text and may be cut short in a narrow window; it must still
                // lie inside the window and overlap nothing. A lock-key pane has to show its whole
                // text.
                if (panes[i] != shell.frame.idlePane() &&
                    panes[i]->width() <
                        panes[i]->fontMetrics().horizontalAdvance(panes[i]->text())) {
                    found << panes[i]->text() + QStringLiteral(" cut");
                }
                // Taking j below i meets each pair once: four panes give 6 pairs, five give 10.
                // Panes that merely touch pass: one 50 pixels wide at x 0 covers 0 to 49, so a
                // neighbour starting at 50 does not intersect it.
                for (int j = 0; j < i; ++j) {
                    if (rects[i].intersects(rects[j])) {
                        found << panes[i]->text() + QStringLiteral(" over ") + panes[j]->text();
                    }
                }
            }
            return found.join(QStringLiteral(", "));
        };
        // The layout follows the resize later, so the faults are worked out again until there are
        // none. On a timeout the failure prints the last list, naming the panes at fault.
        QTRY_COMPARE(faults(), QString());
        shell.frame.close();
    }

    void versionBox_data() {
        QTest::addColumn<QString>("closeBy");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Enter") << "Enter";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close box") << "close box";
    }

    void versionBox() {
        QFETCH(QString, closeBy);
        Shell shell;
        // 700 from 60 ends at 760 and 520 from 40 ends at 560, which leaves room for a box centred
        // on the window without the screen's edges pushing it aside.
        shell.frame.setGeometry(60, 40, 700, 520); // inside the offscreen screen of 800 x 600
        QVERIFY(testing::shown(shell.frame));
        // What the box shows, read while it is up; checked after it has closed.
        struct Seen {
            // The flags start false, so if another kind of dialog comes up, the fields nobody
            // filled in fail the checks below.
            QString title, version, ok, className;
            bool okDefault = false, icon = false, fixed = false, modal = false, centred = false;
            bool order = false, fits = false;
        } seen;
        ModalScript script;
        // This runs inside trigger(), while the box's modal loop holds the test. It records and
        // does not check, because a failed QVERIFY here would leave just this function and the box
        // would stay open.
        script.then([&](QWidget* w) {
            seen.className = QString::fromLatin1(w->metaObject()->className());
            if (auto* about = qobject_cast<app::CAboutDlg*>(w)) {
                seen.title = about->windowTitle();
                seen.version = about->versionLabel()->text();
                seen.ok = about->okButton()->text();
                seen.okDefault = about->okButton()->isDefault();
                seen.icon = !about->iconLabel()->pixmap().isNull();
                // Equal smallest and largest sizes mean the box cannot be resized.
                seen.fixed = about->minimumSize() == about->maximumSize();
                seen.modal = about->isModal();
                // Integer halves can shift a centre by a pixel each way, so the distance |dx| +
                // |dy| may be up to 2: an offset of (1, 1) passes and (2, 1) does not.
                seen.centred =
                    (about->frameGeometry().center() - shell.frame.frameGeometry().center())
                        .manhattanLength() <= 2;
                // The icon at the top left, the text beside it, OK at the top right.
                seen.order = about->iconLabel()->geometry().right() <
                                 about->versionLabel()->geometry().left() &&
                             about->versionLabel()->geometry().right() <
                                 about->okButton()->geometry().left();
                // Lying inside the box is not enough, since a label narrower than its size hint
                // would cut the version text.
                seen.fits =
                    about->rect().contains(about->versionLabel()->geometry()) &&
                    about->versionLabel()->sizeHint().width() <= about->versionLabel()->width();
            }
            auto* dialog = qobject_cast<QDialog*>(w);
            if (closeBy == QLatin1String("OK")) {
                if (auto* about = qobject_cast<app::CAboutDlg*>(w)) {
                    about->okButton()->click();
                }
            } else if (closeBy == QLatin1String("Enter")) {
                // Sent to the dialog and not to the button, so Enter has to find the default
                // button by itself.
                QTest::keyClick(w, Qt::Key_Return);
            } else if (closeBy == QLatin1String("Escape")) {
                QTest::keyClick(w, Qt::Key_Escape);
            } else {
                w->close();
            }
            if (dialog && dialog->isVisible()) {
                dialog->reject(); // so that a failing test never hangs
                // The changed class name makes the comparison after the script fail, so the forced
                // closing cannot pass for a box that closed as asked.
                seen.className += QStringLiteral(" (left open)");
            }
        });
        // Does not return until the box has closed, so everything in seen is filled in by the next
        // line.
        shell.frame.action(57664)->trigger();
        QVERIFY(script.done());
        QCOMPARE(seen.className, QStringLiteral("vorla::app::CAboutDlg"));
        QCOMPARE(seen.title, QStringLiteral("Vorlaのﾊﾞｰｼﾞｮﾝ情報"));
        QCOMPARE(seen.version, QStringLiteral("Vorla Version 1.0"));
        QCOMPARE(seen.ok, QStringLiteral("OK"));
        QVERIFY(seen.okDefault);
        QVERIFY(seen.icon);
        QVERIFY(seen.fixed);
        QVERIFY(seen.modal);
        QVERIFY(seen.centred);
        QVERIFY(seen.order);
        QVERIFY(seen.fits);
        QCOMPARE(script.unanswered, 0);
    }

    // What a screen reader announces: for a box its panel title and label, for the other
    // controls of the main window their text.
    void accessibleNames() {
        Shell shell;
        QVERIFY(testing::shown(shell.frame));
        const auto nameOf = [](QWidget* w) {
            // A widget without an accessible interface gives an empty name, so it fails the
            // comparison and does not crash the test.
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
            return a ? a->text(QAccessible::Name) : QString();
        };
        for (const BoxRow& b : kResultBoxes) {
            const QString expected =
                qs(kResultPanels[b.panel].title) + QStringLiteral(" ") + qs(b.label);
            QCOMPARE(nameOf(shell.frame.view()->box(b.id)), expected);
        }
        // The loop above takes its expectation from the same tables the program includes, so one
        // name is also written out in full to pin the title, the space and the label.
        QCOMPARE(nameOf(shell.frame.view()->box(Box::AlphaD)),
                 QStringLiteral("中性化速度係数 αd　設計値"));
        for (QAction* a : shell.frame.toolBar()->actions()) {
            if (!a->isSeparator()) {
                QVERIFY2(!nameOf(buttonOf(shell.frame.toolBar(), a)).isEmpty(),
                         qPrintable(a->text()));
            }
        }
        for (app::LockKey key :
             {app::LockKey::Kana, app::LockKey::Caps, app::LockKey::Num, app::LockKey::Scroll}) {
            QVERIFY(!nameOf(shell.frame.keyStatePanes()->pane(key)).isEmpty());
        }
        QVERIFY(!nameOf(shell.frame.view()->startButton()).isEmpty());

        // The panels, which the form paints, are children of the form; the boxes' labels, also
        // painted, and the boxes are children of their panel, named by their texts, a label
        // before its box; the hidden box's label is invisible. A point finds the panel there,
        // and in the panel its label.
        ui::CVorlaView* view = shell.frame.view();
        // From here the tree is walked as a screen reader does it, from the form to its panels and
        // from a panel to its members, collecting names to compare with the tables.
        QAccessibleInterface* form = QAccessible::queryAccessibleInterface(view->form());
        QStringList labels, boxes, panels, expectedLabels, expectedBoxes, expectedPanels;
        for (int i = 0; i < form->childCount(); ++i) {
            QAccessibleInterface* child = form->child(i);
            QVERIFY(child);
            // A reader moves down by child() and back by parent() and indexOfChild(), so these
            // must agree or it would lose its place.
            QCOMPARE(form->indexOfChild(child), i);
            QCOMPARE(child->parent(), form);
            // A label or box directly under the form would be read out without its panel.
            QVERIFY(child->role() != QAccessible::StaticText &&
                    child->role() != QAccessible::EditableText);
            if (child->role() != QAccessible::Grouping) {
                continue;
            }
            panels << child->text(QAccessible::Name);
            for (int j = 0; j < child->childCount(); ++j) {
                QAccessibleInterface* member = child->child(j);
                QVERIFY(member);
                QCOMPARE(child->indexOfChild(member), j);
                QCOMPARE(member->parent(), child);
                // A label counts when it is not marked invisible, which matches leaving out
                // kHiddenBox below; boxes are collected whether invisible or not, so the hidden
                // one is expected in that list.
                if (member->role() == QAccessible::StaticText && !member->state().invisible) {
                    labels << member->text(QAccessible::Name);
                } else if (member->role() == QAccessible::EditableText) {
                    boxes << member->text(QAccessible::Name);
                }
            }
        }
        for (const PanelRow& p : kResultPanels) {
            expectedPanels << qs(p.title);
            for (const BoxRow& b : kResultBoxes) {
                // A box holds its panel's index while the loop has the panel itself, so the two
                // are matched by address. This works because p is a reference into kResultPanels;
                // a copy would have another address and match nothing.
                if (&kResultPanels[b.panel] != &p) {
                    continue;
                }
                if (b.id != kHiddenBox) {
                    expectedLabels << qs(b.label);
                }
                expectedBoxes << qs(p.title) + QStringLiteral(" ") + qs(b.label);
            }
        }
        QCOMPARE(labels, expectedLabels);
        QCOMPARE(boxes, expectedBoxes);
        QCOMPARE(panels, expectedPanels);
        // Scrolling moves the form, so it comes before the label's centre is turned into screen
        // coordinates, the kind childAt() and rect() use.
        view->ensureWidgetVisible(view->box(Box::AlphaD));
        const QPoint label =
            view->form()->mapToGlobal(view->boxLabel(Box::AlphaD)->geometry().center());
        // The search goes one level at a time: the form answers with the panel at the point, then
        // the panel with the label there.
        QAccessibleInterface* panel = form->childAt(label.x(), label.y());
        QVERIFY(panel);
        QCOMPARE(panel->text(QAccessible::Name), QStringLiteral("中性化速度係数"));
        QAccessibleInterface* at = panel->childAt(label.x(), label.y());
        QVERIFY(at);
        QCOMPARE(at->text(QAccessible::Name), QStringLiteral("αd　設計値"));
        QCOMPARE(at->rect().center(), label);
        QVERIFY(!at->text(QAccessible::Help).isEmpty()); // its context help
    }

    void closingNeverAsks() {
        Shell shell;
        QVERIFY(testing::shown(shell.frame));
        // Stands ready to record a dialog. A question could come as a dialog or through the
        // shell's messages, so both logs must be empty after the exit command.
        ModalScript script;
        shell.frame.action(57665)->trigger();
        QVERIFY(!shell.frame.isVisible());
        QCOMPARE(script.shown, QStringList());
        QCOMPARE(shell.messages.log, QStringList());
    }

    // Runs after every row, when the test's own Shell has already been destroyed; a window still
    // visible then fails that row and not some later one.
    void cleanup() { QCOMPARE(testing::visibleTopLevels(), 0); }
};

// Makes the application object and runs the slots. The moc output is included below because the
// Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(MainFrameTest)
#include "main_frame_test.moc"
