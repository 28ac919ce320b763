// The page around the game: loading progress, progress kept in the browser's IndexedDB,
// sound unlocked by the first tap, the phone's keyboard for the name entry, full screen,
// and a page that never scrolls or zooms under a finger.
'use strict';

(function () {
  const canvas = document.getElementById('canvas');
  const loading = document.getElementById('loading');
  const progress = document.getElementById('progress');
  const status = document.getElementById('status');
  const typing = document.getElementById('typing');
  const fullscreen = document.getElementById('fullscreen');

  // The game's start-up choices a link may carry: ?scene=Level2&seed=1&input=solutions/Level2.1.json
  // plays a stored line from the game's data.
  function gameArguments() {
    const query = new URLSearchParams(location.search);
    const args = [];
    if (/^[A-Za-z0-9]+$/.test(query.get('scene') || '')) args.push('--scene', query.get('scene'));
    if (/^[0-9]+$/.test(query.get('seed') || '')) args.push('--seed', query.get('seed'));
    const input = query.get('input') || '';
    if (/^[A-Za-z0-9_./-]+$/.test(input) && !input.includes('..')) args.push('--input', '/assets/' + input);
    return args;
  }

  // Progress lives in /progress, copied from IndexedDB before the game starts and back after
  // every save; one copy runs at a time, and a save asked for meanwhile follows it.
  let saving = false;
  let saveAgain = false;
  function saveProgress() {
    if (typeof FS === 'undefined' || !FS.syncfs) return;
    if (saving) { saveAgain = true; return; }
    saving = true;
    FS.syncfs(false, function (err) {
      saving = false;
      if (err) console.warn('progress not saved to IndexedDB', err);
      if (saveAgain) { saveAgain = false; saveProgress(); }
    });
  }

  function loadProgress() {
    FS.mkdir('/progress');
    FS.mount(IDBFS, {}, '/progress');
    addRunDependency('progress');
    FS.syncfs(true, function (err) {
      if (err) console.warn('saved progress could not be read', err);
      removeRunDependency('progress');
    });
  }

  function setStatus(text) {
    const parts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
    if (parts) progress.style.width = (100 * Number(parts[1]) / Number(parts[2])).toFixed(1) + '%';
    if (text) status.textContent = text.replace(/\s*\(.*\)$/, '');
  }

  // Browsers let sound start only from a tap's end or a click, never from a touch's start.
  function unlockSound() {
    const sdl = window.Module && Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
    if (keyboardWanted) typing.focus();
  }
  ['touchend', 'click', 'keydown'].forEach(function (name) {
    document.addEventListener(name, unlockSound, true);
  });

  // The name entry: while the game takes text, the hidden box keeps the focus, so a phone
  // shows its keyboard; what is typed goes to the game, and the box stays as it was.
  let keyboardWanted = false;
  const kKeep = ' ';
  function type(text) { Module.ccall('plinkora_type', null, ['string'], [text]); }
  function showKeyboard(shown) {
    keyboardWanted = !!shown;
    if (keyboardWanted) { typing.value = kKeep; typing.focus(); } else { typing.blur(); canvas.focus(); }
  }
  typing.addEventListener('keydown', function (e) {
    e.stopPropagation();
    if (e.key === 'Backspace') { type('\b'); e.preventDefault(); }
    else if (e.key === 'Enter') { type('\n'); e.preventDefault(); }
  });
  ['keypress', 'keyup'].forEach(function (name) { typing.addEventListener(name, function (e) { e.stopPropagation(); }); });
  typing.addEventListener('input', function (e) {
    if (e.inputType === 'deleteContentBackward') type('\b');
    else if (e.inputType === 'insertLineBreak') type('\n');
    else if (e.data) type(e.data);
    typing.value = kKeep;
  });

  // A touch reaches the game as a finger only: the mouse events a browser makes up from it
  // afterwards would press a second time.
  canvas.addEventListener('touchstart', function (e) { e.preventDefault(); }, { passive: false });

  // Drags move goo, never the page.
  ['touchmove', 'gesturestart', 'gesturechange', 'dblclick'].forEach(function (name) {
    document.addEventListener(name, function (e) { if (e.target !== typing) e.preventDefault(); }, { passive: false });
  });

  const root = document.documentElement;
  if (!root.requestFullscreen) fullscreen.classList.add('hidden');
  fullscreen.addEventListener('click', function () {
    root.requestFullscreen().then(function () {
      if (screen.orientation && screen.orientation.lock) return screen.orientation.lock('landscape');
    }).catch(function () {});
  });
  document.addEventListener('fullscreenchange', function () {
    fullscreen.classList.toggle('hidden', !!document.fullscreenElement);
  });

  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') saveProgress();
  });
  window.addEventListener('pagehide', saveProgress);

  window.Module = {
    canvas: canvas,
    arguments: gameArguments(),
    preRun: [loadProgress],
    postRun: [function () { loading.classList.add('done'); canvas.focus(); }],
    setStatus: setStatus,
    saveProgress: saveProgress,
    showKeyboard: showKeyboard,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };
  window.addEventListener('error', function () { status.textContent = 'The game could not start in this browser.'; });
})();
