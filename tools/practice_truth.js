// What the practice game shows for a query, without a browser: the page title's fields
// (screen, board, buzz) as the game would set them. Used by tools/scale_accuracy.sh.
//   node tools/practice_truth.js 'seed=1001&screen=board&still=1'
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const root = path.join(__dirname, '..', 'practice');
const window = {};
const context = vm.createContext({ window, PZ: undefined, URLSearchParams, Date, Math, console });
context.window = context;
for (const file of ['words.js', 'layout.js', 'board.js', 'game.js']) {
  const source = path.join(root, file);
  if (fs.existsSync(source)) vm.runInContext(fs.readFileSync(source, 'utf8'), context, { filename: source });
}
vm.runInContext('var game = new PZ.Game(new URLSearchParams(QUERY), 0); game.now = 0;',
  Object.assign(context, { QUERY: process.argv[2] || '' }));
process.stdout.write(vm.runInContext('game.title()', context) + '\n');
