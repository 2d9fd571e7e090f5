#ifndef TESTS_TESTWAITS_H
#define TESTS_TESTWAITS_H

// How the tests wait. A test that waits for something to happen waits for
// the condition itself, with a time limit far above what any step needs, so
// that a loaded machine (every test in parallel under the sanitizers, or
// many copies of one test at once) does not fail it; the wait ends as soon
// as the condition holds:
//
//   QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, TEST_WAIT_MS);
//   QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), TEST_WAIT_MS);
//   QVERIFY(finished.wait(TEST_WAIT_MS));               // QSignalSpy
//   QVERIFY(QTest::qWaitForWindowExposed(&window, TEST_WAIT_MS));
//
// A fixed QTest::qWait is only for checking that nothing (more) happens:
// the event loop runs for a while and the test then finds no change. Such
// a wait says so in a comment.

// The longest wait for one condition, in milliseconds.
constexpr int TEST_WAIT_MS = 30000;

#endif // TESTS_TESTWAITS_H
