#pragma once

// The style sheet of the report page: a column of cards on screen, one topic
// per page in print.
inline constexpr char kReportStyle[] = R"css(
:root { --ink: #1d2330; --muted: #5b6475; --line: #d9dde5; --accent: #2457a6; --paper: #fff; --wash: #f3f5f8; }
* { box-sizing: border-box; }
body { margin: 0; font: 15px/1.5 system-ui, "Segoe UI", Roboto, "Helvetica Neue", Arial, sans-serif; color: var(--ink); background: var(--wash); }
.page { max-width: 62rem; margin: 0 auto; padding: 1.5rem; }
header.archive, nav.contents, section.topic { background: var(--paper); border: 1px solid var(--line); border-radius: 6px; padding: 1.25rem 1.5rem; margin-bottom: 1.25rem; }
h1 { font-size: 1.6rem; margin: 0 0 .75rem; }
h2 { font-size: 1.25rem; margin: 0 0 .25rem; }
h3 { margin: 1.25rem 0 .5rem; color: var(--muted); text-transform: uppercase; letter-spacing: .05em; font-size: .78rem; }
dl { display: grid; grid-template-columns: max-content 1fr; gap: .15rem 1.25rem; margin: 0; }
dt { color: var(--muted); }
dd { margin: 0; overflow-wrap: anywhere; }
ul.links { margin: 0; padding-left: 1.1rem; }
.counts { display: flex; flex-wrap: wrap; align-items: flex-start; gap: 2rem; margin-top: 1rem; }
table { border-collapse: collapse; }
nav.contents table { width: 100%; }
th, td { text-align: left; padding: .25rem .6rem; border-bottom: 1px solid var(--line); vertical-align: top; }
th { color: var(--muted); font-weight: 600; }
td.count { text-align: right; }
.number { color: var(--muted); font-weight: normal; }
a.up { float: right; font-size: .85rem; }
.guid { font-family: ui-monospace, Menlo, Consolas, monospace; font-size: .8rem; color: var(--muted); margin: 0 0 1rem; }
.badge { display: inline-block; padding: 0 .55rem; border-radius: 999px; background: #e4ebf7; color: var(--accent); font-size: .85rem; }
.label { display: inline-block; padding: 0 .45rem; margin: 0 .3rem .15rem 0; border: 1px solid var(--line); border-radius: 4px; font-size: .85rem; }
.text, .description { white-space: pre-wrap; overflow-wrap: anywhere; margin: 0; }
ol.comments { list-style: none; padding: 0; margin: 0; }
li.comment { border-left: 3px solid var(--line); padding: .2rem 0 .2rem .8rem; margin-bottom: .8rem; }
.meta { color: var(--muted); font-size: .85rem; margin: 0 0 .15rem; }
.author { color: var(--ink); font-weight: 600; }
.viewpoints { display: grid; grid-template-columns: repeat(auto-fill, minmax(18rem, 1fr)); gap: 1rem; }
figure.viewpoint { margin: 0; }
img.snapshot { display: block; max-width: 100%; height: auto; border: 1px solid var(--line); border-radius: 4px; }
figcaption { color: var(--muted); font-size: .85rem; margin-top: .35rem; }
.no-snapshot { padding: 1.5rem 1rem; border: 1px dashed var(--line); border-radius: 4px; color: var(--muted); text-align: center; margin: 0; }
.none { color: var(--muted); margin: 0; }
.problems { color: #9a3412; }
a { color: var(--accent); }
footer { color: var(--muted); font-size: .8rem; text-align: center; }
@media print {
  body { background: none; font-size: 10.5pt; }
  .page { max-width: none; padding: 0; }
  header.archive, nav.contents, section.topic { border: 0; border-radius: 0; padding: 0; margin: 0 0 1rem; }
  section.topic { break-before: page; }
  figure.viewpoint, li.comment, tr { break-inside: avoid; }
  img.snapshot { max-height: 11cm; width: auto; }
  a { color: inherit; text-decoration: none; }
  footer, a.up { display: none; }
}
)css";
