#!/usr/bin/env python3
"""The reliability analysis window driven only through AT-SPI, as a screen reader's client
drives it: the typical exercise opened, the window opened from the View menu, a refused entry
answered with its message, a run whose result is read from the window. In Japanese, or with
--language=en in English, the names taken from the catalogue as typical_run.py takes them; in
English nothing the window reads after the run has a Japanese character.

Usage: reliability_window.py [--language=ja|en] VORLA_EXECUTABLE EXERCISE_FILE. Needs a
display and a session bus with the accessibility bus (run_typical_run.sh makes both).
"""

import re
import sys

from typical_run import (Failure, Program, all_english, descendants, fresh, need, outline, press,
                         reachable, script_main, set_entry, wait_for)

WINDOW = "vorla::app::CReliabilityWindow"


def run(executable, exercise, language):
    program = Program(executable, exercise, language=language)
    w = program.words
    try:
        item = wait_for("the View menu's item", lambda: need(
            program.frame, "menu item", name=w.name("Commands", "信頼性解析…")))
        press(item)
        window = program.dialog(w(WINDOW, "信頼性解析"))
        # Entries are named; a combo box is read by its item, and says what it chooses in its
        # description.
        cover = w.filled(WINDOW, "%1（%2）", "c", w("Sheet", "設計かぶり"))
        alpha = w.filled(WINDOW, "%1（%2）", "αp", w("Sheet", "中性化速度係数の予測値"))
        for name in (w.filled(WINDOW, "%1の平均値", cover), w.filled(WINDOW, "%1のばらつき", alpha),
                     w.field(WINDOW, "乱数の種(&D)"), w.field(WINDOW, "目標信頼性指標 βT(&T)"),
                     w(WINDOW, "解析の進み具合")):
            if not any(node.name == name for node in descendants(window)):
                raise Failure(f"nothing named {name!r} in the window:\n" + outline(window))
        for description in (w.filled(WINDOW, "%1の分布", cover), w.field(WINDOW, "解析方法(&M)")):
            if not any(node.getRoleName() == "combo box" and node.description == description
                       for node in descendants(window)):
                raise Failure(f"no combo box described {description!r}:\n" + outline(window))

        # A refused entry: the message names the input; the window takes its answer.
        samples = w.field(WINDOW, "標本数(&N)")
        run_button = reachable(need(window, "push button", name=w(WINDOW, "実行")))
        set_entry(window, samples, "0")
        press(run_button, "Press")
        alert = wait_for("the message of the refused entry", lambda: program.alert())
        if w(WINDOW, "標本数") not in alert.name:
            raise Failure(f"the message {alert.name!r} does not name the samples")
        press(reachable(need(alert, "push button", contains="OK")), "Press")
        wait_for("the message to close", lambda: program.alert() is None)

        set_entry(window, samples, "20000")
        press(run_button, "Press")
        # The result's line of carbonation, as far as its first value: "<b>中性化</b>：Pf(t) = ".
        line = w.filled(WINDOW, "<b>%1</b>：Pf(t) = %2、β(t) = %3 ≧ βT → 目標を満たす",
                        w("Chart", "中性化"), "\0").split("\0")[0]
        line = re.sub(r"<[^>]*>", "", line)
        summary = wait_for("the result", lambda: next(
            (n for n in descendants(fresh(window)) if line in (n.name or "")), None))
        if "β(t)" not in summary.name:
            raise Failure(f"the result reads {summary.name!r}")
        all_english(w, window)
        program.end(reply="いいえ(&N)")
        print(f"reliability window through AT-SPI ({language}): named entries, refused entry, "
              "result read")
    finally:
        program.close()


if __name__ == "__main__":
    sys.exit(script_main(run, __doc__, 2))
