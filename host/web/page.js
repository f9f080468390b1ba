// Starts the game on the page. The address may carry options:
//   ?house=N&seed=S    the start house and the random seed, as the desktop program takes them
//   ?script=PATH       run a scenario instead (a file of this same site), printing its trace;
//                      window.tulaScript then holds {done, code, output} for whoever drives the page
//   &data=/FOLDER      the scenario's data folder in the page's own file system
(function() {
  'use strict';
  var notice = document.getElementById('notice');
  var loading = document.getElementById('loading');
  var loadingFill = document.getElementById('loading-fill');
  var play = document.getElementById('play');
  var params = new URLSearchParams(location.search);

  function say(text) {
    notice.textContent = text;
    notice.hidden = !text;
    if (text) loading.hidden = true;
  }

  // The bar fills as the asset pack downloads; Module.tula.loaded keeps each step for the tests.
  function showLoaded(fraction) {
    var percent = Math.round(Math.min(Math.max(fraction, 0), 1) * 100);
    loadingFill.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', percent);
    Module.tula.loaded.push(percent);
  }

  // The loader reports "Downloading data... (LOADED/TOTAL)" while the pack comes.
  function onStatus(text) {
    var counts = /^Downloading data\.\.\. \((\d+)\/(\d+)\)/.exec(text);
    if (counts && Number(counts[2]) > 0) showLoaded(Number(counts[1]) / Number(counts[2]));
  }

  // The game runs behind the button, silent; the first tap on it lets the browser play sound
  // (the audio engine listens for that first gesture on the whole page) and takes the button away.
  function offerPlay() {
    var dismiss = function() { play.hidden = true; };
    play.addEventListener('pointerdown', dismiss);
    play.addEventListener('click', dismiss);
    play.hidden = false;
  }

  // Only numbers reach the program's options from the address.
  function numberOption(name, flag, args) {
    var value = params.get(name);
    if (value === null) return true;
    if (!/^-?[0-9]{1,18}$/.test(value)) {
      say('The address asks for ' + name + ' "' + value + '", which is not a whole number.');
      return false;
    }
    args.push(flag, value);
    return true;
  }

  // A scenario comes from this site only: an address elsewhere could make the page run anything.
  function scriptAddress(value) {
    var url;
    try {
      url = new URL(value, location.href);
    } catch (e) {
      return null;
    }
    return url.origin === location.origin ? url : null;
  }

  var Module = window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: [],
    tula: {loaded: [], firstFrameMs: -1, houseFrames: {}, house: -1, framesDrawn: 0, frameMs: [], trace: [], pictures: [], ended: ''},
    print: function(text) { console.log(text); },
    printErr: function(text) { console.error(text); },
    onGameEnded: function(message) { say(message); },
    setStatus: onStatus,
  };

  function start(args, scriptText, dataFolder) {
    Module.preRun = [function() {
      if (scriptText !== null) Module.FS.writeFile('/scenario.txt', scriptText);
      if (dataFolder) Module.FS.mkdirTree(dataFolder);
    }];
    Module.onRuntimeInitialized = function() {
      loading.hidden = true;
      if (scriptText === null) offerPlay();
      Module.callMain(args);
    };
    var program = document.createElement('script');
    program.src = 'tulagala.js';
    program.onerror = function() { say('The game could not be loaded.'); };
    document.body.appendChild(program);
  }

  function runScenario(value) {
    var result = window.tulaScript = {done: false, code: -1, output: [], errors: []};
    var finish = function(code) {
      result.code = code;
      result.done = true;
      say('Scenario finished with code ' + code + '.');
    };
    var url = scriptAddress(value);
    if (!url) {
      result.errors.push('tulagala: the scenario must come from this site: ' + value);
      finish(1);
      return;
    }
    Module.print = function(text) { result.output.push(text); };
    Module.printErr = function(text) { result.errors.push(text); console.error(text); };
    Module.onScriptDone = finish;
    Module.onAbort = function(what) {
      result.errors.push('tulagala: the program stopped: ' + what);
      finish(134);
    };
    say('Running the scenario…');
    fetch(url.href, {credentials: 'same-origin'}).then(function(response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return response.text();
    }).then(function(text) {
      var args = ['--headless', '--script', '/scenario.txt'];
      var data = params.get('data');
      if (data !== null && /^\/[A-Za-z0-9._\/-]+$/.test(data)) {
        args.push('--data-dir', data);
      } else if (data !== null) {
        result.errors.push('tulagala: the data folder must be an absolute path of plain characters: ' + data);
        finish(2);
        return;
      }
      start(args, text, data);
    }, function(error) {
      result.errors.push('tulagala: cannot read the scenario ' + url.pathname + ': ' + error.message);
      finish(1);
    });
  }

  if (params.has('script')) {
    runScenario(params.get('script'));
    return;
  }
  var args = [];
  if (!numberOption('house', '--house', args) || !numberOption('seed', '--seed', args)) return;
  start(args, null, null);
})();
