// Runs before the game: what the page's address asks for, as the game's arguments.
//   ?root=SYMBOL    show one symbol alone instead of the game (asset previews, tests)
//   &assets=FOLDER  take the assets from another preloaded folder (fixtures/runtime)
//   &seed=N         seed the game's random source
(function() {
  var query = new URLSearchParams(window.location.search);
  var args = [];
  ['root', 'assets', 'seed'].forEach(function(name) {
    var value = query.get(name);
    if (value && /^[A-Za-z0-9_./-]+$/.test(value)) args.push('--' + name, value);
  });
  Module['arguments'] = args;
  window.escapeTest = window.escapeTest || {state: 'loading'};
  // When the code and the files are in and the game's own start begins (for the timings).
  Module['onRuntimeInitialized'] = function() { window.escapeTest.runtimeReadyMs = performance.now(); };
})();
