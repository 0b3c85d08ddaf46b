import { memo, useCallback, useEffect, useMemo, useState } from "react";
import type { BackendClient } from "../../bridge/backendClient";
import type { Project, Prompt } from "../../bridge/records";
import { useStableCallback, WindowedGrid, WindowedList } from "../lists";
import { deleteAllowed, projectDeleteQuestion, type DeleteConfirmation } from "./confirmDelete";
import { PromptButton } from "./PromptButton";
import { countByProject, promptCountLabel, promptTitle, shortLabel, splitForProject } from "./promptLists";
import { cardGap, paneStyle, projectCardRow, promptKey, promptRowHeight } from "./rows";
import { useLatestRead } from "./useLatestRead";

export interface ProjectsViewProps extends DeleteConfirmation {
  client: BackendClient;
  prompts: readonly Prompt[];
  onOpenPrompt(prompt: Prompt): void;
  onPromptsChanged(): void;
}

/** Groups prompts into projects: the project cards, or one project's prompts and the unassigned ones. */
export function ProjectsView(props: ProjectsViewProps) {
  const { client, prompts, onPromptsChanged } = props;
  const { list: projects, loading, read } = useLatestRead(useCallback(() => client.listProjects(), [client]));
  const [name, setName] = useState("");
  const [selectedId, setSelectedId] = useState<string | null>(null);
  const counts = useMemo(() => countByProject(prompts), [prompts]);
  const selected = selectedId === null ? undefined : projects.find((p) => p.id === selectedId);

  useEffect(() => void read(), [read]);

  const create = () => {
    const trimmed = name.trim();
    if (trimmed === "") return;
    client.createProject(trimmed, "").then(
      () => {
        setName("");
        void read();
      },
      () => undefined,
    );
  };

  // Stable handlers, so a memoised card or row draws again only when its own record changes.
  const remove = useStableCallback((project: Project) => {
    if (!deleteAllowed(props, projectDeleteQuestion(String(project.name)))) return;
    client.deleteProject(project.id).then(
      () => {
        setSelectedId((id) => (id === project.id ? null : id));
        void read();
        onPromptsChanged();
      },
      () => undefined,
    );
  });
  const setProject = useStableCallback((prompt: Prompt, projectId: string | null) => {
    client.setPromptProject(prompt.id, projectId).then(
      () => onPromptsChanged(),
      () => undefined,
    );
  });

  if (selected) {
    return (
      <ProjectDetail
        project={selected}
        prompts={prompts}
        onBack={() => setSelectedId(null)}
        onOpenPrompt={props.onOpenPrompt}
        onSetProject={setProject}
        onDelete={remove}
      />
    );
  }

  return (
    <div className="qx-ws">
      <h2 className="qx-label qx-ws-heading">Projects</h2>
      <div className="qx-ws-create">
        <input
          type="text"
          placeholder="New project name"
          aria-label="New project name"
          value={name}
          onChange={(e) => setName(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter") create();
          }}
        />
        <button type="button" className="qx-primary" disabled={name.trim() === ""} onClick={create}>
          Create
        </button>
      </div>
      {loading ? (
        <p className="qx-ws-empty">Loading…</p>
      ) : (
        projects.length === 0 && <p className="qx-ws-empty">No projects yet — create one to start grouping prompts.</p>
      )}
      <WindowedGrid
        className="qx-scrollpane qx-ws-fill"
        aria-label="Projects"
        items={projects}
        itemKey={(p) => p.id}
        minColumnWidth={220}
        rowHeight={projectCardRow}
        gap={cardGap}
        renderCell={(p) => (
          <ProjectCard project={p} count={counts.get(p.id) ?? 0} onSelect={setSelectedId} onDelete={remove} />
        )}
      />
    </div>
  );
}

interface ProjectCardProps {
  project: Project;
  count: number;
  onSelect(id: string): void;
  onDelete(project: Project): void;
}

const ProjectCard = memo(function ProjectCard({ project, count, onSelect, onDelete }: ProjectCardProps) {
  const name = String(project.name);
  return (
    <div className="qx-ws-card qx-ws-project-card">
      <button type="button" className="qx-ws-card-title" title={name} onClick={() => onSelect(project.id)}>
        {shortLabel(name)}
      </button>
      <div className="qx-ws-card-meta">{promptCountLabel(count)}</div>
      <div className="qx-ws-card-buttons">
        <button type="button" onClick={() => onDelete(project)}>
          Delete
        </button>
      </div>
    </div>
  );
});

interface ProjectDetailProps {
  project: Project;
  prompts: readonly Prompt[];
  onBack(): void;
  onOpenPrompt(prompt: Prompt): void;
  onSetProject(prompt: Prompt, projectId: string | null): void;
  onDelete(project: Project): void;
}

function ProjectDetail({ project, prompts, onBack, onOpenPrompt, onSetProject, onDelete }: ProjectDetailProps) {
  const { inProject, unassigned } = useMemo(() => splitForProject(prompts, project.id), [prompts, project.id]);
  const name = String(project.name);
  const assign = useCallback((p: Prompt) => onSetProject(p, project.id), [onSetProject, project.id]);
  const unassign = useCallback((p: Prompt) => onSetProject(p, null), [onSetProject]);
  return (
    <div className="qx-ws">
      <div className="qx-ws-actions">
        <button type="button" onClick={onBack}>
          ← All Projects
        </button>
        <button type="button" onClick={() => onDelete(project)}>
          Delete
        </button>
      </div>
      <h2 className="qx-label qx-ws-heading" title={name}>
        {shortLabel(name)}
      </h2>
      <div className="qx-ws-card-meta">{promptCountLabel(inProject.length)}</div>
      <div className="qx-label">Prompts in this project</div>
      {inProject.length === 0 ? (
        <p className="qx-ws-empty">No prompts assigned yet.</p>
      ) : (
        <WindowedList
          className="qx-scrollpane"
          style={paneStyle(inProject.length, promptRowHeight)}
          aria-label="Prompts in this project"
          items={inProject}
          itemKey={promptKey}
          rowHeight={promptRowHeight}
          renderRow={(p) => <ProjectPromptRow prompt={p} onOpen={onOpenPrompt} onRemove={unassign} />}
        />
      )}
      {unassigned.length > 0 && (
        <>
          <div className="qx-label">Add an unassigned prompt</div>
          <WindowedList
            className="qx-scrollpane"
            style={paneStyle(unassigned.length, promptRowHeight)}
            aria-label="Add an unassigned prompt"
            items={unassigned}
            itemKey={promptKey}
            rowHeight={promptRowHeight}
            renderRow={(p) => <PromptButton prompt={p} prefix="+ " onOpen={assign} />}
          />
        </>
      )}
    </div>
  );
}

const ProjectPromptRow = memo(function ProjectPromptRow({
  prompt,
  onOpen,
  onRemove,
}: {
  prompt: Prompt;
  onOpen(prompt: Prompt): void;
  onRemove(prompt: Prompt): void;
}) {
  return (
    <div className="qx-ws-row" aria-label={promptTitle(prompt)}>
      <PromptButton prompt={prompt} onOpen={onOpen} />
      <button type="button" title="Remove from project" onClick={() => onRemove(prompt)}>
        Remove
      </button>
    </div>
  );
});
