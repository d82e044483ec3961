// The test build of the page only: window.escapeTest.command("screen") runs a test command
// on the live game and answers its JSON (see platform/web/test_commands.h).
var EscapeTestHookLibrary = {
  js_attach_test_hook__deps: ['escape_command', 'malloc', 'free'],
  js_attach_test_hook: function() {
    window.escapeTest.command = function(line) {
      var size = lengthBytesUTF8(line) + 1;
      var at = _malloc(size);
      stringToUTF8(line, at, size);
      var answer = UTF8ToString(_escape_command(at));
      _free(at);
      return JSON.parse(answer);
    };
  },
};

mergeInto(LibraryManager.library, EscapeTestHookLibrary);
